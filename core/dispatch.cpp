#include "core/dispatch.h"

#include "core/errors.h"

namespace quarnxml {

void DispatchReport(Context &ctx, std::string_view text) {
    (void)ctx;
    (void)text;
    throw EExternalException("Это не XML и не Quarn");
}

}  // namespace quarnxml
