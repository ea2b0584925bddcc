/*
 * Sets up the shared registry screen as a catalogue of code and text, limited to the selected
 * company. The base constructor hands the Config values to the screen parameters, then adds the
 * memo that edits the text; the two concrete screens differ only in those values and in their
 * object name. Choosing the text item in the search box drives the filter boxes through
 * filtroDoTexto(). The overrides stamp the company on new records and check the text before a
 * save.
 */
#include "documents/screens/AtividadesCad.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "documents/Cronogramas.h"
#include "platform/data/DataSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace P = RegistryPesquisa;

namespace {
// Position of "Descrição" in p.itens below. The starting item and both filter rules compare the
// combo's index with it, so reordering p.itens means changing this number too.
constexpr int kItemDescricao = 1;
} // namespace

CadastroAtividades::CadastroAtividades(TDMBase& dm, Config config, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
    , m_config(std::move(config))
{
    Parametros p;
    p.titulo = m_config.titulo;
    p.lista.tabela = m_config.tabela;
    p.lista.chave = { QStringLiteral("ID_ATIVIDADE") };
    p.lista.condicoesFixas = QStringLiteral("ID_EMPRESA = :EMPRESA");
    p.lista.parametros = { { QStringLiteral("EMPRESA"), dm.sessao().IdEmpresaSel } };
    p.gerador = m_config.gerador;
    // The text lists by its first characters (a blob cannot be sorted whole).
    p.itens = { { QStringLiteral("Código"), QStringLiteral("ID_ATIVIDADE"), P::Comparacao::Maiuscula, true },
        { QStringLiteral("Descrição"), m_config.coluna, P::Comparacao::TextoLongo, false } };
    p.itemInicial = kItemDescricao;
    p.escolheItem = [](const QString& t) { return P::itemPorDigitos(t, 0, 1); };
    p.colunas
        = { { QStringLiteral("ID_ATIVIDADE"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
              { m_config.coluna, QStringLiteral("Descrição"), {}, Qt::AlignLeft, 520 } };
    p.direito = [this] { return m_dm.sessao().Direitos.VerifAtividades; };
    p.eliminacao = Eliminacao::Comum;
    p.duploCliqueAltera = false;
    p.tituloVisualizador = QStringLiteral("Listagem de Atividades");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE ATIVIDADES");
    p.resumoRelatorio = QStringLiteral("Total: %1");
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("ID_ATIVIDADE")).toInt(); };
    // p is moved away here, so each parameter has to be set above this line.
    configura(std::move(p));

    auto* qualquer = findChild<QCheckBox*>(QStringLiteral("cbQualquer"));
    connect(cbPesquisa(), &QComboBox::currentIndexChanged, this, &CadastroAtividades::filtroDoTexto);
    connect(qualquer, &QCheckBox::toggled, this, [this, qualquer](bool marcado) {
        if (marcado || cbPesquisa()->currentIndex() != kItemDescricao)
            return;
        Dialogos::erro(QStringLiteral("O campo DESCRIÇÃO não permite consulta sem filtro em qualquer posição."));
        // Ticking the box again re-enters this handler with marcado true, which returns at the
        // first test, so the message shows once.
        qualquer->setChecked(true);
    });

    Formulario f(binder(), areaManutencao(), conexao(), m_config.tabela);
    dbmDescricao = f.memo({ .name = "dbmDescricao", .column = m_config.coluna, .label = "Descrição" }, 10);
    dbmDescricao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (!m_config.dica.isEmpty())
        dbmDescricao->setToolTip(m_config.dica);
    Geral::CriaFundo(this);
}

void CadastroAtividades::aposAbrir()
{
    // The combo is connected only after configura() has run, so the starting item gets its filter
    // rule here instead of through the signal.
    filtroDoTexto();
}

void CadastroAtividades::filtroDoTexto()
{
    auto* sim = findChild<QCheckBox*>(QStringLiteral("cbForma"));
    auto* qualquer = findChild<QCheckBox*>(QStringLiteral("cbQualquer"));
    const bool texto = cbPesquisa()->currentIndex() == kItemDescricao;
    if (texto) {
        sim->setChecked(true);
        qualquer->setChecked(true);
        // "cbQualquer" stays clickable on the text item, so unticking it brings up the explanation
        // instead of meeting a greyed box. Leaving the item frees "cbForma" but keeps both ticks.
        qualquer->setEnabled(true);
    }
    sim->setEnabled(!texto);
}

void CadastroAtividades::novoRegistro(zk::data::DataSet& ds)
{
    // The list is filtered on ID_EMPRESA, so an entry stored without it would not appear there.
    ds.setValue(QStringLiteral("ID_EMPRESA"), m_dm.sessao().IdEmpresaSel);
}

QWidget* CadastroAtividades::primeiroCampo() const
{
    return dbmDescricao;
}

bool CadastroAtividades::validaGravacao()
{
    // The second lambda ignores its argument and gives the memo for whichever field was refused,
    // since the memo is the one field edited here.
    return validaPelasRegras([this] { Cronogramas::validaAtividade(dbmDescricao->toPlainText()); },
        [this](const QString&) { return dbmDescricao; });
}

TfrmAtividadesCad::TfrmAtividadesCad(TDMBase& dm, QWidget* parent)
    : CadastroAtividades(dm,
        { QStringLiteral("Cadastro de Ações do PCMSO"), QStringLiteral("ATIVIDADES"), QStringLiteral("DESCRICAO"),
            QStringLiteral("CODIGO_ATIVIDADE"), QStringLiteral("Ctrl+Enter (insere linha)") },
        parent)
{
    setObjectName(QStringLiteral("frmAtividadesCad"));
}

TfrmAtividadesPPRACad::TfrmAtividadesPPRACad(TDMBase& dm, QWidget* parent)
    : CadastroAtividades(dm,
        { QStringLiteral("Cadastro de Ações do PPRA"), QStringLiteral("PPRA_METAS_ATIV_RECOM"),
            QStringLiteral("RECOM_METAS_ATIV"), QStringLiteral("CODIGO_PPRA_METAS_ATIV_RECOM"), QString() },
        parent)
{
    setObjectName(QStringLiteral("frmAtividadesPPRACad"));
}
