#include "core/form.h"

namespace quarnxml {
namespace {

bool Admits(const DateWindow &w, const platform::Date &date) {
    const platform::Date none{};
    if (!w.accepted) return false;
    if (w.floor != none && date < w.floor) return false;
    if (w.ceiling != none && !(date < w.ceiling)) return false;
    return true;
}

const DateWindow &Window(const FormVersion &v, bool toXml) { return toXml ? v.toXml : v.toText; }

}  // namespace

bool KnowsNamespace(const FormDescriptor &form, std::string_view ns, bool toXml) {
    for (const FormVersion &v : form.versions)
        if (v.ns == ns && Window(v, toXml).accepted) return true;
    return false;
}

const FormVersion *FindVersion(const FormDescriptor &form, std::string_view ns, const platform::Date &date,
                               bool toXml, bool &nsKnown) {
    nsKnown = false;
    for (const FormVersion &v : form.versions) {
        if (v.ns != ns || !Window(v, toXml).accepted) continue;
        nsKnown = true;
        if (Admits(Window(v, toXml), date)) return &v;
    }
    return nullptr;
}

}  // namespace quarnxml
