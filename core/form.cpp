/*
 * Picks the metadata version a conversion runs by testing each candidate's date window, whose
 * floor is inclusive and ceiling exclusive.
 */
#include "core/form.h"

namespace quarnxml {

bool DateWindow::Admits(const platform::Date &date) const {
    const platform::Date none{};
    if (!accepted || noDate) return false;
    if (floor != none && date < floor) return false;
    if (ceiling != none && !(date < ceiling)) return false;
    return true;
}

VersionChoice ChooseVersion(const FormDescriptor &form, Direction direction, std::string_view ns,
                            const std::optional<platform::Date> &date) {
    VersionChoice choice;
    int known = 0;
    for (const FormVersion &v : form.versions) {
        const DateWindow &w = v.Window(direction);
        if (v.ns != ns || !w.accepted) continue;
        ++known;
        // Later matches are still counted for `shared`; until one is admitted each overwrites the
        // choice, so without a date the last stands.
        if (choice.admitted) continue;
        choice.version = &v;
        choice.admitted = date && w.Admits(*date);
    }
    choice.shared = known > 1;
    return choice;
}

}  // namespace quarnxml
