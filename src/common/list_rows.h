#pragma once
// The rows of a list box as a string list, for the pure code that judges them.

#include "common/controls.h"

#include <QStringList>

namespace rt {

inline QStringList RowsOf(const ListBox &list)
{
    QStringList rows;
    for (int i = 0; i < list.ListCount(); ++i)
        rows << list.List(i);
    return rows;
}

} // namespace rt
