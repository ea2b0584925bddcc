// The employee filter panel of the listings: each choice reaches the
// listing's filter as the rules read it, and the folder range shows only
// while it filters.
#include "registry/employees/screens/FiltroEmpregados.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace L = ListagemEmpregados;

namespace {

// Finds a control by its object name. A wrong name is reported with EXPECT because the fatal
// ASSERT form cannot be used in a function that returns a value.
template <class W> W* acha(QWidget& w, const char* nome)
{
    auto* r = w.findChild<W*>(QString::fromLatin1(nome));
    EXPECT_NE(r, nullptr) << nome;
    return r;
}

TEST(FiltroEmpregadosTest, EachChoiceReachesTheListingsFilter)
{
    // The choices made on the panel come first, then the filter values they must give.
    struct Caso {
        const char* status; // radio button ticked
        const char* sexo;
        bool admissaoNula, pastas;
        const char *de, *ate;
        L::Status esperadoStatus;
        L::Sexo esperadoSexo;
        qlonglong pasta1, pasta2;
    };
    // The first and last rows leave the folder filter off, yet their range still arrives as 0 to
    // 999999999; only the flag tells the rules whether to use it. The third row has equal limits,
    // a range of one folder.
    const Caso casos[] = {
        { "rgEmpregados0", "rgSexo0", false, false, "0", "999999999", L::Ativos, L::TodosSexos, 0, 999999999 },
        { "rgEmpregados1", "rgSexo2", true, true, "12", "40", L::Demitidos, L::Feminino, 12, 40 },
        { "rgEmpregados3", "rgSexo1", false, true, "7", "7", L::Transferidos, L::Masculino, 7, 7 },
        { "rgEmpregados4", "rgSexo0", true, false, "0", "999999999", L::TodosStatus, L::TodosSexos, 0, 999999999 },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.status);
        QDialog tela;
        FiltroEmpregados f(&tela, QStringLiteral("Status"));
        auto* v = new QVBoxLayout(&tela);
        for (QWidget* w :
            std::initializer_list<QWidget*> { f.status(), f.sexo(), f.admissaoNula(), f.filtrarPastas(), f.pastas() })
            v->addWidget(w);
        // A widget counts as visible only when its window is shown, so this precedes the
        // visibility checks.
        tela.show();
        EXPECT_EQ(f.status()->title(), QStringLiteral("Status"));
        EXPECT_FALSE(f.pastas()->isVisible());
        acha<QRadioButton>(tela, c.status)->setChecked(true);
        acha<QRadioButton>(tela, c.sexo)->setChecked(true);
        f.admissaoNula()->setChecked(c.admissaoNula);
        f.filtrarPastas()->setChecked(c.pastas);
        EXPECT_EQ(f.pastas()->isVisible(), c.pastas);
        // The limits are typed even when the range is hidden, and the filter reads them all the
        // same: "12" and "40" become 12 and 40.
        acha<QLineEdit>(tela, "edtPasta1")->setText(QString::fromLatin1(c.de));
        acha<QLineEdit>(tela, "edtPasta2")->setText(QString::fromLatin1(c.ate));
        const L::Filtros r = f.filtro();
        EXPECT_EQ(r.status, c.esperadoStatus);
        EXPECT_EQ(r.sexo, c.esperadoSexo);
        EXPECT_EQ(r.admissaoNula, c.admissaoNula);
        EXPECT_EQ(r.filtrarPastas, c.pastas);
        EXPECT_EQ(r.pasta1, c.pasta1);
        EXPECT_EQ(r.pasta2, c.pasta2);
    }
}

} // namespace
