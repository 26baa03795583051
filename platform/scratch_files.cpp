/*
 * Holds named files in a map, each as a list of lines, as one text, or as both once LoadText has
 * joined the lines and cached the result. Saving replaces a file of the same key. Load and Take
 * split the text only when the file has no lines, and Take also removes the file.
 */
#include "platform/scratch_files.h"

#include "platform/codepage.h"
#include "platform/errors.h"

namespace quarnxml::platform {

// Bytes up to 32 are cut from both ends, so " forms\t" becomes "FORMS"; Names returns names in
// this form.
std::string ScratchFiles::Key(std::string_view name) {
    std::size_t b = 0, e = name.size();
    while (b < e && static_cast<unsigned char>(name[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(name[e - 1]) <= 32) --e;
    return UpperCase(name.substr(b, e - b));
}

void ScratchFiles::Save(std::string_view name, const LineList &lines) {
    File f;
    // Keeps the viewed text alive after the source list is gone; text the source itself only views
    // from elsewhere is not covered.
    f.lines.KeepStoreOf(lines);
    for (const TextView line : lines) {
        if (!HoldsLineBreak(line)) {
            f.lines.AddView(line);
            continue;
        }
        // Written out and read back, a line break inside a line ends it.
        LineList pieces;
        // The added break keeps a trailing empty piece: a line "a\n" gives "a" and an empty line,
        // as it would in a file.
        pieces.SetText(std::string(line) + "\r\n");
        // Copied with Add, since `pieces` and its store end with this pass.
        for (const TextView piece : pieces) f.lines.Add(piece);
    }
    files_[Key(name)] = std::move(f);
}

void ScratchFiles::Save(std::string_view name, LineList &&lines) {
    const bool sorted = lines.Sorted();
    if (sorted || lines.AnyLineBreak()) {  // a file's lines are never a sorted list, nor broken
        // `lines` is an lvalue here, so this calls the copying overload.
        Save(name, lines);
    } else {
        File f;
        f.lines = std::move(lines);
        files_[Key(name)] = std::move(f);
    }
    lines = LineList(sorted);
}

void ScratchFiles::SaveText(std::string_view name, std::string text) {
    File f;
    f.text = std::move(text);
    f.hasText = true;
    files_[Key(name)] = std::move(f);
}

const std::string &ScratchFiles::LoadText(std::string_view name) const {
    auto it = files_.find(Key(name));
    if (it == files_.end()) throw EFileError("Cannot open file \"" + std::string(name) + "\"");
    const File &f = it->second;
    if (!f.hasText) {
        f.text = f.lines.Text();
        f.hasText = true;
    }
    return f.text;
}

void ScratchFiles::Load(std::string_view name, LineList &lines) const {
    auto it = files_.find(Key(name));
    if (it == files_.end()) throw EFileError("Cannot open file \"" + std::string(name) + "\"");
    const File &f = it->second;
    if (f.hasText && f.lines.Empty()) {
        lines.SetText(f.text);
        return;
    }
    lines.Clear();
    lines.KeepStoreOf(f.lines);
    for (const TextView line : f.lines) lines.AddView(line);
}

void ScratchFiles::Take(std::string_view name, LineList &lines) {
    auto it = files_.find(Key(name));
    if (it == files_.end()) throw EFileError("Cannot open file \"" + std::string(name) + "\"");
    if (it->second.hasText && it->second.lines.Empty()) {
        lines.SetText(it->second.text);
    } else {
        const bool sorted = lines.Sorted();
        // The assignment also takes over the file's unsorted mode, so the caller's mode is set
        // again afterwards, which sorts and drops repeated lines if needed.
        lines = std::move(it->second.lines);  // a file's lines are never a sorted list
        lines.SetSorted(sorted);
    }
    files_.erase(it);
}

bool ScratchFiles::Exists(std::string_view name) const { return files_.count(Key(name)) != 0; }

void ScratchFiles::Delete(std::string_view name) { files_.erase(Key(name)); }

std::vector<std::string> ScratchFiles::Names() const {
    std::vector<std::string> names;
    for (const auto &[k, v] : files_) names.push_back(k);
    return names;
}

}  // namespace quarnxml::platform
