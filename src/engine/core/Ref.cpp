/*
 * Frees a lifeline with its last holder and words the error for a dead reference.
 */
#include "engine/core/Ref.h"

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"

void detail::LetGo(Lifeline* line) {
    if (--line->holders == 0) delete line;
}

void detail::FailGone(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // Drops the star of the pointer type.
    name.pop_back();
    Fail("used a {} that is gone or was never set", name);
}
