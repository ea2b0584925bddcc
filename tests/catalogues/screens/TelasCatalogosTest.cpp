// The catalogues' screens are registered under their form names and fit a
// 1366x768 screen as they open.
#include "catalogues/screens/TelasCatalogos.h"
#include "catalogues/screens/CIDCad.h"
#include "catalogues/screens/CadResponsaveis.h"
#include "catalogues/screens/ConfiguraAnamnese.h"
#include "catalogues/screens/MedicosCad.h"
#include "core/screens/RegistryScreen.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "platform/data/Sql.h"
#include "platform/grid/PagedQueryModel.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QLineEdit>
#include <QTabWidget>

#include <memory>

namespace {

// Opens the catalogue screens on the fixture's data module, checking first their registration and
// size and then what the pickers give back. The picker tests arm a callback with quandoAbrir
// before they call RegistryScreen::escolhe; the callback does the operator's part on the screen
// and closes it, and escolhe returns the outcome. The tests begin with registraTelasCatalogos and
// end with Telas::limpa, because the registration is state they share.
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
        // The dialogs are created without a parent, so the pointer owns each one and deletes it
        // before the next is built.
        std::unique_ptr<QDialog> d(t.cria());
        d->show();
        // Takes the larger of the shown frame and the layout's minimum on each axis. A frame of
        // 1000x700 with a hint of 1400x600 counts as 1400x700 and fails on the width, although the
        // window itself opened small enough.
        const QSize s = d->frameGeometry().size().expandedTo(d->minimumSizeHint());
        EXPECT_LE(s.width(), 1366);
        EXPECT_LE(s.height(), 768);
    }
    Telas::limpa();
}

// Each catalogue picker gives the row chosen with "&Seleção" back through
// its key, and nothing when it closes without a choice. The rows are
// included through the screen itself (table 27 comes with the database).
TEST_F(TelasCatalogos, PickersGiveTheChoiceBackThroughTheirKeys)
{
    registraTelasCatalogos();
    zktest::ajustaSessao(*dm, [](Sessao& s) {
        s.Direitos.VerifEPI = true;
        s.Direitos.VerifEPC = true;
        s.Direitos.VerifCategoriaExames = true;
    });
    QDialog chamadora;
    chamadora.show();
    // The key is taken as auto and the values are compared as text, so one lambda serves keys of
    // any value type. A null descricao skips the inclusion and chooses from the rows already
    // there.
    const auto pelaChave = [&](const auto& chave, const char* descricao, const char* coluna) {
        SCOPED_TRACE(chave.nome);
        QVariant esperado;
        zktest::quandoAbrir<RegistryScreen>([&](RegistryScreen& t) {
            if (descricao) {
                clica(t, "bbInclui");
                digita(t, "dbeDescricao", QString::fromLatin1(descricao));
                clica(t, "bbGrava");
                EXPECT_FALSE(t.editando()) << dialogos->textos().join(u'|').toStdString();
                t.findChild<QTabWidget*>(QStringLiteral("pcEmpresa"))->setCurrentIndex(0);
            }
            // The expected value is read from the current row before the choice closes the screen.
            // It comes from the list because an included row's id is not known beforehand.
            esperado = t.lista().value(t.linhaAtual(), QString::fromLatin1(coluna));
            clica(t, "bbSeleciona");
        });
        const auto escolhido = RegistryScreen::escolhe(chave, &chamadora);
        // Inside the lambda a failed ASSERT leaves just this key's check; the remaining keys and
        // the final Telas::limpa still run.
        ASSERT_TRUE(escolhido.has_value());
        // Without this, a null expected value and a blank choice would both trim to an empty text
        // and pass as equal.
        EXPECT_FALSE(esperado.isNull());
        EXPECT_EQ(QVariant(*escolhido).toString().trimmed(), esperado.toString().trimmed());
        // The second opening is closed with reject, which must come back as no value rather than
        // as the earlier choice.
        zktest::quandoAbrir<RegistryScreen>([](RegistryScreen& t) { t.reject(); });
        EXPECT_FALSE(RegistryScreen::escolhe(chave, &chamadora).has_value());
    };
    pelaChave(Chaves::CategoriasExames, "AUDIOLOGICOS", "ID_CATEGORIA_EXAME");
    pelaChave(Chaves::Procedimentos, nullptr, "CODIGO");
    pelaChave(Chaves::Epis, "LUVA DE RASPA", "ID_EPI");
    pelaChave(Chaves::Epcs, "EXAUSTOR", "ID_EPC");
    pelaChave(Chaves::FontesGeradoras, "COMPRESSOR", "ID_FONTE_GERADORA");
    pelaChave(Chaves::InstrumentosTrabalho, "ESMERILHADEIRA", "ID_INSTRUMENTO");
    pelaChave(Chaves::InstrumentosMedicao, "DOSIMETRO", "ID_INSTRUMENTO");
    // Checked once at the end, so a message raised by any of the seven keys fails the test.
    EXPECT_TRUE(dialogos->textos().isEmpty()) << dialogos->textos().join(u'|').toStdString();
    Telas::limpa();
}

// Emptying the search box of a catalogue lists the whole table again; the
// catalogues that keep their last search say so in their own rules. The rows
// are included through each screen itself.
TEST_F(TelasCatalogos, AnEmptiedSearchListsEveryRowAgain)
{
    registraTelasCatalogos();
    zktest::ajustaSessao(*dm, [](Sessao& s) {
        s.Direitos.VerifEPC = true;
        s.Direitos.VerifCategoriaExames = true;
    });
    QDialog chamadora;
    chamadora.show();
    // Includes rows a and b, narrows the list to a, then empties the search. With listaTudo the
    // full count must return; without it the one-row list stays. Two rows are included because
    // with a single one both outcomes would count 1.
    const auto caso = [&](const auto& chave, const char* campo, const char* a, const char* b, bool listaTudo) {
        SCOPED_TRACE(chave.nome);
        zktest::quandoAbrir<RegistryScreen>([&](RegistryScreen& t) {
            for (const char* d : { a, b }) {
                clica(t, "bbInclui");
                digita(t, campo, QString::fromLatin1(d));
                clica(t, "bbGrava");
                EXPECT_FALSE(t.editando()) << dialogos->textos().join(u'|').toStdString();
                // The failure is already recorded; cancelling the open inclusion lets the next row
                // and the tab change start from a screen that is not editing.
                if (t.editando())
                    t.cancela();
            }
            t.findChild<QTabWidget*>(QStringLiteral("pcEmpresa"))->setCurrentIndex(0);
            const int todas = t.lista().rowCount();
            // Searches by the first four letters, "COMP" for COMPRESSOR. They must match a alone,
            // so a pair sharing that beginning would break the count of 1 below.
            digita(t, "mePesquisa", QString::fromLatin1(a).left(4));
            EXPECT_EQ(t.lista().rowCount(), 1);
            t.findChild<QLineEdit*>(QStringLiteral("mePesquisa"))->clear();
            EXPECT_EQ(t.lista().rowCount(), listaTudo ? todas : 1);
            t.reject();
        });
        RegistryScreen::escolhe(chave, &chamadora);
    };
    caso(Chaves::FontesGeradoras, "dbeDescricao", "COMPRESSOR", "ESMERIL", true);
    caso(Chaves::InstrumentosTrabalho, "dbeDescricao", "MARTELETE", "SERRA", true);
    caso(Chaves::InstrumentosMedicao, "dbeDescricao", "DOSIMETRO", "LUXIMETRO", true);
    caso(Chaves::Responsaveis, "dbeNome", "LABORATORIO", "CLINICA", true);
    caso(Chaves::Epcs, "dbeDescricao", "EXAUSTOR", "BIOMBO", false);
    caso(Chaves::CategoriasExames, "dbeDescricao", "AUDIOLOGICOS", "IMAGEM", false);
    Telas::limpa();
}

} // namespace
