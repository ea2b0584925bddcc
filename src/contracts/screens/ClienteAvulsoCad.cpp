/*
 * Registers walk-in clients on top of RegistryScreen: the constructor describes list, search,
 * rules and fields, and the hooks below adapt the screen as records are loaded, included or
 * altered. aoIncluir() and aoAlterar() set the name and document the record had before the edit,
 * and validaGravacao() and the grava rule pass them on to ClientesAvulsos with the new values. The
 * coordinating physician sits in a combo without a column, so carregaMedicos() fills it and its
 * text is handed over separately. Choosing a client also stores its id in the data module.
 */
#include "contracts/screens/ClienteAvulsoCad.h"

#include "contracts/ClientesAvulsos.h"
#include "contracts/screens/CamposCadastro.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralDocumentos.h"
#include "core/screens/Formulario.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "core/screens/chaves/ChavesContratos.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/Edits.h"
#include "platform/grid/FieldBinder.h"
#include "platform/grid/FormBuilder.h"
#include "registry/clients/ClienteVinculos.h"
#include "registry/clients/ParceirasRegras.h"
#include "registry/clients/screens/CidadesCad.h"
#include "registry/clients/screens/RepresentanteCad.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace A = ClientesAvulsos;
using ClienteVinculos::Vinculo;

namespace {
const QString kId = QStringLiteral("ID_CLIENTE");
} // namespace

TfrmClienteAvulsoCad::TfrmClienteAvulsoCad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmClienteAvulsoCad"));
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Clientes do AVULSO/PARTICULAR");
    p.lista.tabela = QStringLiteral("CLIENTE_AVULSO");
    p.lista.chave = { kId };
    p.gerador = QStringLiteral("CODIGO_CLIENTE_AVULSO");
    p.itens = A::itensPesquisa();
    p.itemInicial = 1;
    p.colunas = { { kId, QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), {}, Qt::AlignLeft | Qt::AlignVCenter, 0,
            true },
        { QStringLiteral("CNPJ_CPF"), QStringLiteral("CNPJ / CPF"),
            [](const QVariant& v) { return A::formataDocumento(v.toString()); }, Qt::AlignLeft | Qt::AlignVCenter,
            150 } };
    p.direito = [this] { return m_dm.sessao().Direitos.VerifClienteAvulso; };
    p.eliminacao = Eliminacao::Comum;
    p.confirmaAntesDasReferencias = true;
    p.duploCliqueAltera = true;
    p.setasMovemLinha = true;
    p.tituloVisualizador = QStringLiteral("Listagem de Clientes - Sintética");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE CLIENTES AVULSO/PARTICULAR");
    p.resumoRelatorio = QStringLiteral("Total Geral de Registros: %1");
    p.selecao = [this](const QVariantMap& l) {
        m_escolhido = l.value(kId).toInt();
        // The record screens read the choice from the data module.
        m_dm.IdClienteAvulso = *m_escolhido;
    };
    // Runs at save time, not here: it reads cbMedico, which is created further down, and the old
    // name and document left by aoIncluir() or aoAlterar(). The new values come in v, while
    // carregados is drawn from the record itself.
    p.regras.grava = [this](zk::data::Connection& c, const QVariantMap& v, bool novo) -> QVariant {
        A::Entrada e;
        e.campos = v;
        e.medicoCoordenador = cbMedico->currentText();
        e.documentoAnterior = CNPJChecaAlteracao;
        e.nomeAnterior = NomeChecaAlteracao;
        e.carregados = ParceirasRegras::carregadosDoRegistro(registro());
        e.idEmpresa = m_dm.sessao().IdEmpresaSel;
        return A::salva(c, e, novo);
    };
    p.regras.elimina = [](zk::data::Connection& c, const QVariantMap& v) { A::elimina(c, v.value(kId).toInt()); };
    p.regras.esperaEliminacao = QStringLiteral("Checando consistencia para deleção...");
    // Closed mode: at most 100 clients, the first by the search column.
    p.busca.limite = 100;
    p.busca.espera = QStringLiteral("Processando Clientes...");
    configura(std::move(p));
    // Zero or less means a closed search and 1 an open one. A failed read of the parameter leaves
    // the 0, so the search is then closed.
    int aberto = 0;
    protege([&] { aberto = m_dm.parametros().usuario.BUSCA_CLIENTES_ABERTO(); });
    defineBuscaFechada(aberto <= 0);

    bbTabelaPreco = new QPushButton(QStringLiteral("Tabela de Preços"), this);
    bbTabelaPreco->setObjectName(QStringLiteral("bbTabelaPreco"));
    areaFiltro()->addWidget(bbTabelaPreco);
    connect(bbTabelaPreco, &QPushButton::clicked, this, &TfrmClienteAvulsoCad::abreTabelaPrecos);
    // Mouse events on a scroll area arrive at its viewport, so the filter is set there and not on
    // the grid; eventFilter() compares with the same object.
    grade()->viewport()->installEventFilter(this);

    using zk::grid::Case;
    QWidget* a = areaManutencao();
    Formulario f(binder(), a, conexao(), QStringLiteral("CLIENTE_AVULSO"), 2);
    dbeRazaoSocial = f.text({ .name = "dbeRazaoSocial",
        .column = "RAZAO_SOCIAL",
        .label = "Razão Social",
        .length = 82,
        .letters = Case::Upper,
        .span = 2 });
    f.text({ .name = "dbeFantasia",
        .column = "FANTASIA",
        .label = "Fantasia",
        .length = 82,
        .letters = Case::Upper,
        .span = 2 });
    m_cidade = CamposCadastro::endereco(f, m_dm, this, true);
    f.text({ .name = "dbeContato", .column = "CONTATO", .label = "Contato", .letters = Case::Upper });
    f.text({ .name = "dbeTelefone", .column = "TELEFONE", .label = "Telefone" });
    dbeCNPJ = CamposCadastro::documento(f, QStringLiteral("CNPJ / CPF "), [this] { return editando(); });
    anexaCopiarColar(dbeCNPJ);
    f.text({ .name = "dbeEMail", .column = "E_MAIL", .label = "E-Mail", .letters = Case::Lower });
    f.text({ .name = "dbeHomePage", .column = "HOME_PAGE", .label = "Home Page", .letters = Case::Lower });
    f.memo({ .name = "dbmOBS", .column = "OBS", .label = "OBS:", .span = 2 }, 3)->setMaximumHeight(70);
    // The physician, its label and the professionals' button share a row.
    f.newRow();
    f.beginCell(QString(), 2);
    // No column is given here, unlike the fields around it. The combo's text goes to the rules as
    // medicoCoordenador, so they receive the displayed name and not the id.
    cbMedico = f.options({ .name = "cbMedico", .label = "Médico Coordenador do PCMSO:" }, {});
    cbMedico->setToolTip(
        QStringLiteral("Para tornar padrao o profissional ative Parametros do Sistema - Profissional Padrão"));
    cbMedico->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    associaCampo(QStringLiteral("MEDICO_COORDENADOR"), cbMedico);
    bbProfissionais = new QPushButton(QStringLiteral("Profissionais"), a);
    bbProfissionais->setObjectName(QStringLiteral("bbProfissionais"));
    f.add(bbProfissionais, QString());
    f.endCell();
    connect(bbProfissionais, &QPushButton::clicked, this, [this] {
        Telas::abre(Chaves::Profissionais, this);
        carregaMedicos();
    });
    f.newRow();
    f.check(
        { .name = "cgGerarEventos", .column = "GERAR_EVENTOS_DO_ESOCIAL", .label = "Gerar Eventos para o eSocial" });
    f.check({ .name = "cgCoordenado", .column = "COORDENADO", .label = "Coordenado" });
    // The representative's long title heads its own row.
    f.newRow();
    f.add(new QLabel(QStringLiteral("Representante/Vendedor responsável por esta empresa"), a), QString(), 2);
    f.newRow();
    // The column holds the id, and the name beside it is looked up. Empty, non-numeric, 0 and
    // negative codes give a blank name without a query, because toInt() returns 0 for text that is
    // not a number.
    m_representante
        = f.lookup({ .name = "dbeRepresentante", .column = "ID_REPRESENTANTE", .label = "Representante", .span = 2 },
            { .button = "bRepresentante",
                .description = "lRepresentante",
                .describe = [this](const QString& codigo) -> std::optional<QString> {
                    if (codigo.toInt() <= 0)
                        return QString();
                    // An id no representative has leaves the name blank.
                    return ClienteVinculos::descricao(conexao(), Vinculo::Representante, codigo.toInt())
                        .value_or(QString());
                },
                .pick =
                    [this] {
                        // The representatives' register opens in selection mode. When saida() is
                        // empty, the id becomes 0 and the result an empty string; a choice of 15
                        // gives "15".
                        TfrmRepresentanteCad t(m_dm, this);
                        t.mostraSelecao(true);
                        t.exec();
                        const int id = t.saida().value_or(0);
                        return id > 0 ? QString::number(id) : QString();
                    },
                .rightArrowPicks = true });
    associaCampo(QStringLiteral("RAZAO_SOCIAL"), dbeRazaoSocial);
    associaCampo(QStringLiteral("CNPJ_CPF"), dbeCNPJ);
    // Both calls use cbMedico, bbTabelaPreco or the look-ups, so they must stay after the lines
    // that create them. The second one puts the screen in its browsing state.
    carregaMedicos();
    aoMudarEstado(false);
}

void TfrmClienteAvulsoCad::carregaMedicos()
{
    // "Inclui" keeps the physician chosen; a row shown selects its own.
    int id = cbMedico->currentData().toInt();
    // Without a row to read, the combo's present choice is kept. On the first call the combo is
    // still empty, so currentData() is invalid, id is 0 and the blank choice is selected. A shown
    // row with coordinator 12 selects 12 if that physician is still listed.
    if (!(editando() && incluindo()) && registro().isOpen() && !registro().isEmpty())
        id = registro().value(QStringLiteral("MEDICO_COORDENADOR")).toInt();
    CamposCadastro::preencheMedicos(cbMedico, conexao(), id);
}

void TfrmClienteAvulsoCad::aoMudarEstado(bool ed)
{
    cbMedico->setEnabled(ed);
    // The price table opens for the list's current row, which during an inclusion is not the
    // client being typed, so the button works outside editing alone.
    bbTabelaPreco->setEnabled(!ed);
    if (!ed) {
        m_cidade->refresh(false);
        m_representante->refresh(false);
    }
}

void TfrmClienteAvulsoCad::aoCarregarRegistro()
{
    // The combo has no column to follow, so its physician must be selected again for the record
    // just loaded; otherwise the previous client's would stay on screen.
    carregaMedicos();
    m_cidade->refresh(editando());
    m_representante->refresh(editando());
}

void TfrmClienteAvulsoCad::aoIncluir()
{
    // Without this, the values of a client altered earlier would go to the rules as the old name
    // and document of the new one. The name box is enabled below because aoAlterar() may have left
    // it disabled.
    CNPJChecaAlteracao.clear();
    NomeChecaAlteracao.clear();
    dbeRazaoSocial->setEnabled(true);
    m_cidade->description()->clear();
    m_representante->description()->clear();
}

void TfrmClienteAvulsoCad::aoAlterar()
{
    CNPJChecaAlteracao = registro().value(QStringLiteral("CNPJ_CPF")).toString();
    NomeChecaAlteracao = registro().value(QStringLiteral("RAZAO_SOCIAL")).toString();
    // The walk-in client's own name stays as the parameters name it.
    const bool livre = NomeChecaAlteracao.trimmed() != m_dm.Cliente_Avulso_Particular.trimmed();
    // Both names are compared trimmed, so padding does not matter: "PARTICULAR  " and "PARTICULAR"
    // count as the same name, and the box is disabled.
    dbeRazaoSocial->setEnabled(livre);
}

QWidget* TfrmClienteAvulsoCad::primeiroCampo() const
{
    return dbeRazaoSocial;
}

// Checks the rules first and asks the user last, so no question appears for data the rules refuse.
// This Entrada is built from the record and leaves carregados and idEmpresa unset; the grava rule
// fills those for the save.
bool TfrmClienteAvulsoCad::validaGravacao()
{
    A::Entrada e;
    e.campos = ParceirasRegras::camposDoRegistro(registro());
    e.medicoCoordenador = cbMedico->currentText();
    e.documentoAnterior = CNPJChecaAlteracao;
    e.nomeAnterior = NomeChecaAlteracao;
    if (!validaPelasRegras([&] { A::valida(conexao(), e, incluindo()); }))
        return false;
    QString pergunta;
    if (!protege([&] { pergunta = A::perguntaClienteAtivo(conexao(), dbeCNPJ->text()); }))
        return false;
    using Dialogos::Botao;
    // An empty question means there is nothing to confirm. Otherwise Sim lets the save go on and
    // another answer stops it.
    return pergunta.isEmpty()
        || Dialogos::pergunta(
               QStringLiteral("Cuidado"), pergunta, Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Nao)
        == Botao::Sim;
}

QString TfrmClienteAvulsoCad::verificaEliminacao()
{
    return A::verificaEliminacao(conexao(), registro().value(kId).toInt());
}

RegistryScreen::ListaImpressao TfrmClienteAvulsoCad::montaImpressao()
{
    // Every one-off client by name, whatever the list shows.
    ListaImpressao l;
    l.tituloVisualizador = parametros().tituloVisualizador;
    l.tituloRelatorio = parametros().tituloRelatorio;
    l.colunas = { QStringLiteral("Código"), QStringLiteral("Razão Social"), QStringLiteral("CPF/CNPJ/CEI") };
    QList<A::LinhaListagem> linhas;
    protege([&] { linhas = A::listagem(conexao()); });
    for (const auto& x : std::as_const(linhas))
        l.linhas.append({ {}, { QString::number(x.id), x.nome, x.documento } });
    // The total counts the rows read for the report: 37 clients give "Total Geral de Registros:
    // 37", and a failed read gives an empty report with 0.
    l.resumo = parametros().resumoRelatorio.arg(linhas.size());
    return l;
}

void TfrmClienteAvulsoCad::abreTabelaPrecos()
{
    const int r = linhaAtual();
    if (r < 0) {
        Dialogos::erro(QStringLiteral("Favor selecionar um cliente tipo avulso, para acessar \"Tabela de Preços\""));
        return;
    }
    Telas::abre(Chaves::AvulsoTabelaPreco, lista().value(r, kId).toInt(), this);
}

// The client's notes beside the mouse while a row is pressed.
bool TfrmClienteAvulsoCad::eventFilter(QObject* alvo, QEvent* e)
{
    if (alvo == grade()->viewport()) {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(e);
            const QModelIndex i = grade()->indexAt(m->position().toPoint());
            if (i.isValid()) {
                // The notes come from the list's row and not from the grid's cells, because OBS is
                // not among the columns configured in the constructor.
                const QString texto
                    = QStringLiteral("OBS. DE %1:\n%2\n%3")
                          .arg(lista().value(i.row(), QStringLiteral("RAZAO_SOCIAL")).toString().trimmed(),
                              QString(24, u'-'), lista().value(i.row(), QStringLiteral("OBS")).toString());
                QToolTip::showText(m->globalPosition().toPoint() + QPoint(16, 16), texto, grade());
            } else {
                QToolTip::hideText();
            }
        } else if (e->type() == QEvent::MouseButtonRelease) {
            QToolTip::hideText();
        }
    }
    // The event is passed on to the base even after the tip is shown, so the press is not
    // swallowed here and can still select the row.
    return RegistryScreen::eventFilter(alvo, e);
}
