#pragma once
// A tab widget whose pages come and go (a page shown only with data, or only
// to some operators): while one page is left, the bar with its lone tab is
// hidden and the page reads as the window's own. Call after each change of
// the tabs' visibility.

#include <QTabBar>
#include <QTabWidget>

namespace Geral {

inline void MostraAbas(QTabWidget* abas)
{
    int visiveis = 0;
    for (int i = 0; i < abas->count(); ++i)
        visiveis += abas->isTabVisible(i) ? 1 : 0;
    abas->tabBar()->setVisible(visiveis > 1);
}

} // namespace Geral
