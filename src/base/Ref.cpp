/*
 * Throws for a null `Ref` that is followed; `stale` picks the message.
 */
#include "base/Ref.h"

void ThrowNullReference(bool stale) {
    throw NullReference(stale ? "Followed a reference whose target has been destroyed" : "Followed an empty reference");
}
