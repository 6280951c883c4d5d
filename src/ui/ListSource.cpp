/*
 * The path is read again from the named window's lblFile label, trimmed, each time resolve() is
 * called, so it follows whatever archive that window has open then.
 */
#include "ui/ListSource.h"

#include "core/Text.h"
#include "ui/Windows.h"

namespace ui {

ListSource archiveOpenIn(storage::Layout layout, const QString& variable)
{
    return {layout, {}, [variable] {
                return core::platformTrim(controlText(window(variable), QStringLiteral("lblFile")));
            }};
}

}  // namespace ui
