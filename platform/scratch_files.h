// The scratch files through which conversion steps hand data to each other.
// They keep their fixed names but live in memory, one store per call, so two
// calls never see each other's files and nothing is left on disk.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/line_list.h"

namespace quarnxml::platform {

class ScratchFiles {
public:
    // Names are trimmed and compared ignoring letter case: "FORMS" and
    // "forms" are one file.
    // Saving lines keeps views of them (sharing their store, copying no
    // text); loading gives the lines a file of them would give back.
    void Save(std::string_view name, const LineList &lines);
    // The same for lines that go over to the file (the list is left empty):
    // moved rather than listed again, unless one holds a line break.
    void Save(std::string_view name, LineList &&lines);
    void SaveText(std::string_view name, std::string text);
    // Throws EFileError when the file does not exist.
    void Load(std::string_view name, LineList &lines) const;
    // Load and Delete in one, handing the lines over without copying them.
    void Take(std::string_view name, LineList &lines);
    const std::string &LoadText(std::string_view name) const;
    bool Exists(std::string_view name) const;
    void Delete(std::string_view name);  // a missing file is no error
    std::vector<std::string> Names() const;

private:
    struct File {
        LineList lines;
        mutable std::string text;
        mutable bool hasText = false;  // `text` holds the file (else only `lines` do)
    };
    static std::string Key(std::string_view name);
    std::map<std::string, File> files_;
};

}  // namespace quarnxml::platform
