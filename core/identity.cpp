#include "core/identity.h"

#include <string>

namespace quarnxml {

std::string SodNameOf(std::string_view code) {
    return "SOD_" + std::string(code.size() > 1 ? code.substr(1) : std::string_view{});
}

void IdentitySetter::operator()(Context &ctx, std::string_view arg) const {
    std::string_view code;  // empty: leave the code and contents name as they are
    bool setRoot = true;
    switch (shape) {
        case IdentityShape::Fixed:
            code = codes[0];
            break;
        case IdentityShape::CodeSet:
            for (std::string_view accepted : codes)
                if (!accepted.empty() && accepted == arg) code = arg;
            break;
        case IdentityShape::ByKey:
            for (const KeyedCode &k : byKey)
                if (!k.code.empty() && k.key == ctx.FormKey) code = k.code;
            if (code.empty()) {
                code = otherKeys;
                setRoot = !rootOnlyForListedKeys;
            }
            break;
        case IdentityShape::Variant202:
            if (arg.empty()) code = codes[0];
            else if (arg == "K") code = codes[1];
            break;
    }
    if (!code.empty()) {
        ctx.CurrentFormCode = std::string(code);
        ctx.CurrentSodName = SodNameOf(code);
    }
    if (setRoot) ctx.CurrentRootElement = std::string(root);
    ctx.CurrentDataId = "1";
}

}  // namespace quarnxml
