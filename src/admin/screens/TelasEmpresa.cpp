/*
 * Connects the keys and names of the company's screens to the code that opens them.
 * registraTelasEmpresa() stores a factory for each key and, for the pickers, a function that reads
 * the chosen code back from the screen. registraAberturasEmpresa() records by screen name what an
 * opening requires and what is refreshed around it. All the factories here except the colour-model
 * one go through empresaSelecionada(), so they create nothing without a TDMBase.
 */
#include "admin/screens/TelasEmpresa.h"

#include "admin/screens/AgendaCad.h"
#include "admin/screens/EmpresaCad.h"
#include "admin/screens/FuncionarioCad.h"
#include "admin/screens/FuncoesEmpresaCad.h"
#include "admin/screens/ModelosCores.h"
#include "admin/screens/SetoresEmpresaCad.h"
#include "admin/screens/VersaoTelas.h"
#include "core/DMBase.h"
#include "core/Rights.h"
#include "core/screens/RegistryScreen.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesAdmin.h"
#include "core/screens/chaves/ChavesClientes.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTabWidget>

namespace {

// The openers of these registries work on company 1 when none is selected.
TDMBase* empresaSelecionada()
{
    TDMBase* dm = TDMBase::instancia();
    if (dm)
        dm->garanteEmpresa();
    return dm;
}

// The instance is looked up at each opening instead of being captured, so the registry holds no
// pointer to a TDMBase.
template <class Tela>
Telas::Fabrica fabrica()
{
    return [](QWidget* parent) -> QWidget* {
        TDMBase* dm = empresaSelecionada();
        return dm ? new Tela(*dm, parent) : nullptr;
    };
}

// A registry of the own company that gives the chosen code back.
template <class Tela> void registraSeletor(const Telas::Chave<Telas::Nada, int>& chave)
{
    // The registry hands the screen back as a plain QWidget, so the second function casts it to
    // Tela; a widget of another type counts as no choice.
    Telas::registra(
        chave, [](QWidget* parent, const Telas::Nada&) { return fabrica<Tela>()(parent); },
        [](QWidget* w) -> std::optional<int> {
            auto* t = qobject_cast<Tela*>(w);
            return t ? t->saida() : std::nullopt;
        });
}

} // namespace

namespace TelasEmpresa {

// window() climbs to the top-level widget, so a button deep inside a dialog still counts. A null
// parent gives false.
bool abertaPorOutraTela(const QWidget* parent)
{
    return parent && qobject_cast<const QDialog*>(parent->window()) != nullptr;
}

int escolheCidade(TDMBase& dm, const QString& estado, QWidget* parent)
{
    // The state reaches the picker through the shared TDMBase, not as an argument, and it stays
    // set after the picker closes.
    dm.IdEstadoPadrao = estado.trimmed();
    return RegistryScreen::escolhe(Chaves::Cidades, parent).value_or(0);
}

} // namespace TelasEmpresa

void registraTelasEmpresa()
{
    Telas::registra(
        Chaves::Funcionarios,
        [](QWidget* parent, const Telas::Nada&) -> QWidget* {
            TDMBase* dm = empresaSelecionada();
            if (!dm)
                return nullptr;
            auto* t = new TfrmFuncionarioCad(*dm, parent);
            if (TelasEmpresa::abertaPorOutraTela(parent))
                t->mostraSelecao(true);
            return t;
        },
        [](QWidget* w) { return static_cast<TfrmFuncionarioCad*>(w)->saida(); });
    // The unchecked cast in the reader above holds because the factory registered with it creates
    // only TfrmFuncionarioCad.
    Telas::registra(Chaves::VersaoAlteracoes, fabrica<TfrmVersaoAlteracoes>());
    Telas::registra(Chaves::DownloadKuvr, fabrica<TfrmDownloadKuvr>());
    VersaoTelas::instalaVerificacaoVersao();
    Telas::registra(Chaves::Agenda, fabrica<TfrmAgendaCad>());
    Telas::registra(Chaves::Empresas, fabrica<TfrmEmpresaCad>());
    registraSeletor<TfrmSetoresEmpresaCad>(Chaves::SetoresEmpresa);
    registraSeletor<TfrmFuncoesEmpresaCad>(Chaves::FuncoesEmpresa);
    // The colour-model chooser of the parameters screen draws its samples
    // from the program folder's models.
    Telas::registra(Chaves::ModelosCores, [](QWidget* parent) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        // Unlike the other screens here, this one opens without a TDMBase too, then with an empty
        // program folder.
        return new TfrmPadroes(parent, dm ? dm->opcoes().pastaPrograma : QString());
    });
}

void registraAberturasEmpresa()
{
    using A = Telas::Atualizacao;
    Telas::Abridor registro;
    registro.empresa = true;
    registro.semSelecao = true;
    for (const char* tela : {"TfrmFuncionarioCad", "TfrmSetoresEmpresaCad", "TfrmFuncoesEmpresaCad"})
        Telas::registraAbridor(QString::fromLatin1(tela), registro);
    Telas::Abridor agenda;
    agenda.empresa = true;
    Telas::registraAbridor(QStringLiteral("TfrmAgendaCad"), agenda);
    // The operators' rights may have changed.
    Telas::Abridor usuarios;
    usuarios.empresa = true;
    usuarios.atualiza = A::Acessos;
    Telas::registraAbridor(QStringLiteral("TfrmUsuariosCad"), usuarios);
    // The parameters: the second tab only with the full right; afterwards the
    // walk-in client, the company's logo, the head count and the observations.
    Telas::Abridor parametros;
    parametros.antes = A::PaineleSocial;
    parametros.prepara = [](Telas::Pedido& p, QWidget* w) {
        // Read at each opening, so the tab follows the rights of the operator logged in at that
        // moment.
        const bool total = p.dm.sessao().Direitos.VerifParametrosTotal;
        if (auto* aba = w->findChild<QWidget*>(QStringLiteral("tsSecundario")))
            for (auto* tab : w->findChildren<QTabWidget*>())
                if (const int i = tab->indexOf(aba); i >= 0)
                    tab->setTabVisible(i, total);
    };
    parametros.atualiza = A::ClienteAvulso | A::LogoEmpresa | A::QtdVidas | A::ChecaObs;
    Telas::registraAbridor(QStringLiteral("TfrmParametros"), parametros);
}
