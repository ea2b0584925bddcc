// Typed openings: the input reaches the screen's factory, the output comes
// back from the closed screen, and an opening that cannot be made (a key not
// registered, or registered with other types) gives nothing and says so.
#include "core/screens/Telas.h"
#include "support/DialogosRoteiro.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const QString kNaoDisponivel = QStringLiteral("Esta tela ainda não está disponível nesta versão.");

struct Filtro {
    int cliente = 0;
    QString texto;
    bool operator==(const Filtro&) const = default;
};

// A picker: shows what it was opened with, and gives the code chosen.
class Escolha : public QDialog {
public:
    Escolha(const Filtro& f, QWidget* parent)
        : QDialog(parent)
        , filtro(f)
    {
    }
    std::optional<int> saida() const { return escolhido; }
    Filtro filtro;
    std::optional<int> escolhido;
};

const Telas::Chave<Filtro, int> kEscolha { "TfrmTesteEscolha" };
const Telas::Chave<int, Telas::Nada> kAcao { "TfrmTesteAcao" };
const Telas::Chave<Telas::Nada, QString> kAusente { "TfrmTesteAusente" };

class Aberturas : public ::testing::Test {
protected:
    void TearDown() override { Telas::limpa(); }
    zktest::DialogosGuard dialogos;
};

// Registers kEscolha; `fecha` runs on the open dialog, from its own loop.
void registraEscolha(Filtro* visto, std::function<void(Escolha&)> fecha)
{
    Telas::registra(
        kEscolha,
        [visto, fecha](QWidget* pai, const Filtro& f) -> QWidget* {
            if (visto)
                *visto = f;
            auto* e = new Escolha(f, pai);
            QTimer::singleShot(0, e, [e, fecha] { fecha(*e); });
            return e;
        },
        [](QWidget* w) { return static_cast<Escolha*>(w)->saida(); });
}

} // namespace

TEST_F(Aberturas, TheInputReachesTheScreenAndTheChoiceComesBack)
{
    struct Caso {
        const char* nome;
        std::function<void(Escolha&)> fecha;
        std::optional<int> esperado;
    };
    const Caso casos[] = {
        { "chosen and accepted",
            [](Escolha& e) {
                e.escolhido = 42;
                e.accept();
            },
            42 },
        // What the screen gives back is its own: a choice made, then closed.
        { "chosen, closed by Esc",
            [](Escolha& e) {
                e.escolhido = 7;
                e.reject();
            },
            7 },
        { "cancelled", [](Escolha& e) { e.reject(); }, std::nullopt },
    };
    for (const auto& c : casos) {
        Filtro visto;
        registraEscolha(&visto, c.fecha);
        EXPECT_EQ(Telas::abre(kEscolha, Filtro { 17, QStringLiteral("ANA") }), c.esperado) << c.nome;
        EXPECT_EQ(visto, (Filtro { 17, QStringLiteral("ANA") })) << c.nome;
    }
    EXPECT_TRUE(dialogos->mostrados.isEmpty());
    // By name (the main window, the gallery) it opens with the empty input.
    Filtro visto { 99, QStringLiteral("X") };
    registraEscolha(&visto, [](Escolha& e) { e.accept(); });
    EXPECT_EQ(Telas::abre(kEscolha.texto()), QDialog::Accepted);
    EXPECT_EQ(visto, Filtro {});
}

TEST_F(Aberturas, AScreenWithoutOutputGivesNadaOnlyWhenAccepted)
{
    int empregado = 0;
    int resultado = QDialog::Accepted;
    Telas::registra(kAcao, [&](QWidget* pai, const int& e) -> QWidget* {
        empregado = e;
        auto* d = new QDialog(pai);
        QTimer::singleShot(0, d, [d, &resultado] { d->done(resultado); });
        return d;
    });
    EXPECT_TRUE(Telas::abre(kAcao, 601));
    EXPECT_EQ(empregado, 601);
    resultado = QDialog::Rejected;
    EXPECT_FALSE(Telas::abre(kAcao, 602));
    EXPECT_EQ(empregado, 602);
    // A plain widget has no result: it opened, that is all.
    Telas::registra(kAcao, [](QWidget* pai, const int&) -> QWidget* {
        auto* w = new QWidget(pai, Qt::Window);
        QTimer::singleShot(0, w, &QWidget::close);
        return w;
    });
    EXPECT_TRUE(Telas::abre(kAcao, 1));
}

TEST_F(Aberturas, AnOpeningThatCannotBeMadeGivesNothingAndSaysSo)
{
    bool construida = false;
    const std::function<void()> casos[] = {
        // Nothing registered under the key's name.
        [] {},
        // Registered by name only, without the key's types.
        [&] {
            Telas::registra(kAusente.texto(), [&](QWidget*) -> QWidget* {
                construida = true;
                return nullptr;
            });
        },
        // Registered under the name with other types.
        [&] {
            Telas::registra(Telas::Chave<int, QString> { "TfrmTesteAusente" }, [&](QWidget*, const int&) -> QWidget* {
                construida = true;
                return nullptr;
            });
        },
    };
    for (const auto& registra : casos) {
        Telas::limpa();
        registra();
        dialogos->mostrados.clear();
        EXPECT_FALSE(Telas::abre(kAusente));
        EXPECT_EQ(dialogos->textos(), QStringList { kNaoDisponivel });
        EXPECT_FALSE(Telas::registradaComo(kAusente.texto(), typeid(Telas::Nada), typeid(QString)));
    }
    EXPECT_FALSE(construida);
    // A factory that builds nothing (no data module yet): nothing, no message.
    Telas::registra(kAusente, [](QWidget*, const Telas::Nada&) -> QWidget* { return nullptr; });
    dialogos->mostrados.clear();
    EXPECT_FALSE(Telas::abre(kAusente));
    EXPECT_TRUE(dialogos->mostrados.isEmpty());
    EXPECT_TRUE(Telas::registradaComo(kAusente.texto(), typeid(Telas::Nada), typeid(QString)));
}

TEST_F(Aberturas, EveryKeyIsDeclaredOnceWithItsTypes)
{
    int achadas = 0;
    for (const auto& d : Telas::declaradas())
        if (d.nome == kEscolha.texto()) {
            ++achadas;
            EXPECT_EQ(*d.entrada, typeid(Filtro));
            EXPECT_EQ(*d.saida, typeid(int));
        }
    EXPECT_EQ(achadas, 1);
}
