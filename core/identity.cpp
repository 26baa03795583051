/*
 * Turns a form variant's FormIdentity into the current code, "SOD_" name, root element and data id
 * of Context, and tells which codes a variant goes by. SetIdentity picks the code by the
 * identity's kind, using OwnCodes and IsCodeOfRow for a code set, and derives the name with
 * SodNameOf. A choice that yields no code leaves the earlier code and name in place.
 */
#include "core/identity.h"

#include <string>

namespace quarnxml {

std::string SodNameOf(std::string_view code) {
    return "SOD_" + std::string(code.size() > 1 ? code.substr(1) : std::string_view{});
}

bool IsCodeOfRow(std::string_view code, std::string_view row) {
    if (code.empty() || row.empty()) return false;
    if (code == row) return true;
    // For the row "K8" both "F8" and "G8" match, as each leaves "8" without its first letter.
    return (code[0] == 'F' || code[0] == 'G') && code.substr(1) == row.substr(1);
}

std::span<const std::string_view> OwnCodes(const FormIdentity &identity, std::int32_t key) {
    if (identity.kind != IdentityKind::ByKey) {
        const std::span<const std::string_view> codes = identity.codes;
        // Counts up to the first empty code. The span points into `identity`, which must outlive
        // it.
        return codes.first(codes[0].empty() ? 0 : codes[1].empty() ? 1 : 2);
    }
    for (const KeyedCode &k : identity.byKey)
        if (k.key == key) return {&k.code, 1};
    if (!identity.otherKeys.empty()) return {&identity.otherKeys, 1};
    return {};
}

void SetIdentity(Context &ctx, const FormIdentity &identity, std::string_view arg) {
    std::string code;  // empty: leave the code and contents name as they are
    bool setRoot = true;
    const auto &codes = identity.codes;
    switch (identity.kind) {
        case IdentityKind::Fixed:
            code = codes[0];
            // "K8" with setWith 'F' becomes "F8"; its name is "SOD_8" either way.
            if (!code.empty() && identity.setWith) code[0] = identity.setWith;
            break;
        case IdentityKind::CodeSet:
            for (std::string_view a : identity.accepted.empty() ? OwnCodes(identity, 0) : identity.accepted)
                if (identity.everyLetter ? IsCodeOfRow(arg, a) : a == arg) code = arg;
            break;
        case IdentityKind::ByKey:
            for (const KeyedCode &k : identity.byKey)
                if (k.key == ctx.FormKey) code = k.code;
            if (code.empty()) {
                code = identity.otherKeys;
                // An unlisted key may take the fallback code yet keep the root element set before.
                setRoot = !identity.rootOnlyForListedKeys;
            }
            break;
        case IdentityKind::ByMark:
            if (arg.empty()) code = codes[0];
            else if (arg == "K") code = codes[1];
            break;
    }
    if (!code.empty()) {
        ctx.CurrentFormCode = code;
        ctx.CurrentSodName = SodNameOf(code);
    }
    if (setRoot) ctx.CurrentRootElement = std::string(identity.root);
    ctx.CurrentDataId = "1";
}

}  // namespace quarnxml
