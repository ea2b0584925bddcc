/*
 * Sets up the registry screen for the client groups and supplies the steps in which it differs
 * from its base class: a clean-up before opening, the check of the description, its trimming
 * before the record is written, and the return to the list tab. The constructor fills Parametros,
 * hands it to configura() and builds the single edit field; RegistryScreen then drives the
 * overrides. A choice travels from the selection callback into m_escolhido and out through
 * saida(), which the registration at the end passes on to the opener.
 */
#include "registry/clients/screens/GrupoeSocialCad.h"

#include "registry/clients/screens/ClientesPorGrupo.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Formulario.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/grid/FieldBinder.h"
#include "registry/clients/GrupoeSocialRegras.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace P = RegistryPesquisa;

namespace {
const QString kId = QStringLiteral("ID_GRUPO_ESOCIAL");
const QString kDescricao = QStringLiteral("DESCRICAO");
} // namespace

TfrmGrupoeSocial::TfrmGrupoeSocial(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmGrupoeSocial"));
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Grupos do eSocial");
    p.lista.tabela = QStringLiteral("GRUPO_ESOCIAL");
    p.lista.chave = { kId };
    p.gerador = QStringLiteral("CODIGO_GRUPO_ESOCIAL");
    p.itens = { { QStringLiteral("Código"), kId, P::Comparacao::Maiuscula, true },
        { QStringLiteral("Descrição"), kDescricao, P::Comparacao::Maiuscula } };
    // Zero-based position in p.itens, so the search starts on Descrição. escolheItem just below
    // and aoMudarAba() rely on the same positions (0 Código, 1 Descrição); reordering the items
    // means changing all of them.
    p.itemInicial = 1;
    p.escolheItem = [](const QString& t) { return P::itemPorDigitos(t, 0, 1); };
    p.colunas = { { kId, QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { kDescricao, QStringLiteral("Descrição") } };
    p.eliminacao = Eliminacao::Comum;
    p.referencias = GrupoeSocialRegras::referencias();
    p.duploCliqueAltera = true;
    p.tituloVisualizador = QStringLiteral("Listagem de Grupos do eSocial");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE GRUPOS DO ESOCIAL");
    // m_escolhido stays empty until this callback runs, which is how saida() tells "no choice"
    // from an id.
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(kId).toInt(); };
    configura(std::move(p));

    Formulario f(binder(), areaManutencao(), conexao());
    dbeDescricao = f.text({ .name = "dbeDescricao",
        .column = kDescricao,
        .label = "Descrição",
        .length = 15,
        .letters = zk::grid::Case::Upper });
    // The 15 in this text repeats the field's .length above; change both together.
    auto* dica = new QLabel(QStringLiteral("Descrição sintética, em maiúsculas, composta de no máximo 15 carcteres, "
                                           "sem acentuação\n"
                                           "que será utilizada para a criação do diretório onde estarão armazenados "
                                           "os eventos do grupo.\n"
                                           "Não pode conter a palavra grupo."),
        areaManutencao());
    dica->setObjectName(QStringLiteral("lDica"));
    dica->setWordWrap(true);
    f.add(dica, QString(), 1);
}

void TfrmGrupoeSocial::antesDeAbrir()
{
    // A failure is rolled back and shown; the empty groups stay listed.
    protege([this] { GrupoeSocialRegras::eliminaSemDescricao(conexao()); });
}

QWidget* TfrmGrupoeSocial::primeiroCampo() const
{
    return dbeDescricao;
}

void TfrmGrupoeSocial::aoAlterar()
{
    dbeDescricao->selectAll();
}

// Tab 0 is the list. setCurrentIndex() emits no change signal when the index stays the same, so
// with Descrição already selected the reload has to be called directly.
void TfrmGrupoeSocial::aoMudarAba(int aba)
{
    if (aba != 0)
        return;
    // Back on the list: search by description again, over the reloaded list.
    if (cbPesquisa()->currentIndex() != 1)
        cbPesquisa()->setCurrentIndex(1);
    else
        recarrega();
}

bool TfrmGrupoeSocial::validaGravacao()
{
    try {
        GrupoeSocialRegras::validaDescricao(conexao(), dbeDescricao->text(), incluindo(), registro().value(kId).toInt(),
            m_dm.Cliente_Avulso_Particular);
        return true;
    } catch (const zk::DbError&) {
        // A database failure goes on to the caller instead of being shown as a refusal of the
        // typed description. This handler stands ahead of the zk::Error one because the first
        // matching handler wins.
        throw;
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        dbeDescricao->setFocus();
        return false;
    }
}

// Only the ends are trimmed: "  SUL NORTE " is stored as "SUL NORTE".
void TfrmGrupoeSocial::antesDeGravar()
{
    // The description names a folder: no stray blanks around it.
    registro().setValue(kDescricao, dbeDescricao->text().trimmed());
}

RegistryScreen::ListaImpressao TfrmGrupoeSocial::montaImpressao()
{
    return ClientesPorGrupo::impressao(conexao(), lista(), parametros(), kId);
}

void registraTelaGrupoeSocial()
{
    Telas::registra(
        Chaves::GruposESocial,
        [](QWidget* parent, const Telas::Nada&) -> QWidget* {
            TDMBase* dm = TDMBase::instancia();
            if (!dm)
                return nullptr;
            auto* t = new TfrmGrupoeSocial(*dm, parent);
            // The client registry opens it as its picker, only while a client is edited.
            for (QWidget* w = parent; w; w = w->parentWidget())
                if (w->inherits("TfrmClienteCad")) {
                    // inherits() compares the class name as text, which spares an include of the
                    // client screen; renaming that class would silently leave the picker without
                    // its selection button.
                    t->mostraSelecao(true);
                    break;
                }
            return t;
        },
        [](QWidget* w) { return static_cast<TfrmGrupoeSocial*>(w)->saida(); });
}
