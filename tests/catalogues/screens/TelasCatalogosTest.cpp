// The catalogues' screens are registered under their form names and fit a
// 1366x768 screen as they open.
#include "catalogues/screens/TelasCatalogos.h"
#include "catalogues/screens/CIDCad.h"
#include "catalogues/screens/CadResponsaveis.h"
#include "catalogues/screens/ConfiguraAnamnese.h"
#include "catalogues/screens/MedicosCad.h"
#include "core/screens/Telas.h"
#include "support/screens/TelaTest.h"

#include <memory>

namespace {

class TelasCatalogos : public zktest::TelaTest { };

TEST_F(TelasCatalogos, RegisteredAndFitTheScreen)
{
    registraTelasCatalogos();
    const struct {
        const char* nome;
        std::function<QDialog*()> cria;
    } telas[] = {
        { "TfrmMedicosCad", [&] { return new TfrmMedicosCad(*dm); } },
        { "TfrmCadResponsaveis", [&] { return new TfrmCadResponsaveis(*dm); } },
        { "TfrmCIDCad", [&] { return new TfrmCIDCad(*dm); } },
        { "TfrmConfiguraAnamnese", [&] { return new TfrmConfiguraAnamnese(*dm); } },
    };
    for (const auto& t : telas) {
        SCOPED_TRACE(t.nome);
        EXPECT_TRUE(Telas::registrada(QString::fromLatin1(t.nome)));
        std::unique_ptr<QDialog> d(t.cria());
        d->show();
        const QSize s = d->frameGeometry().size().expandedTo(d->minimumSizeHint());
        EXPECT_LE(s.width(), 1366);
        EXPECT_LE(s.height(), 768);
    }
    Telas::limpa();
}

} // namespace
