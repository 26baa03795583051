#include "platform/scratch_files.h"

#include "platform/codepage.h"
#include "platform/errors.h"

namespace quarnxml::platform {

std::string ScratchFiles::Key(std::string_view name) {
    std::size_t b = 0, e = name.size();
    while (b < e && static_cast<unsigned char>(name[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(name[e - 1]) <= 32) --e;
    return UpperCase(name.substr(b, e - b));
}

void ScratchFiles::Save(std::string_view name, const LineList &lines) { files_[Key(name)] = lines.Text(); }

void ScratchFiles::SaveText(std::string_view name, std::string text) { files_[Key(name)] = std::move(text); }

const std::string &ScratchFiles::LoadText(std::string_view name) const {
    auto it = files_.find(Key(name));
    if (it == files_.end()) throw EFileError("Cannot open file \"" + std::string(name) + "\"");
    return it->second;
}

void ScratchFiles::Load(std::string_view name, LineList &lines) const { lines.SetText(LoadText(name)); }

bool ScratchFiles::Exists(std::string_view name) const { return files_.count(Key(name)) != 0; }

void ScratchFiles::Delete(std::string_view name) { files_.erase(Key(name)); }

std::vector<std::string> ScratchFiles::Names() const {
    std::vector<std::string> names;
    for (const auto &[k, v] : files_) names.push_back(k);
    return names;
}

}  // namespace quarnxml::platform
