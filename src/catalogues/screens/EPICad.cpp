/*
 * Builds the equipment registry on the generic screen but replaces its search with a text box and
 * two radio buttons that choose the column. The maintenance page mixes bound fields with parts
 * this class fills by hand: the eSocial code, the photo and the character counter. Those parts are
 * refreshed when a record loads, the page changes or editing starts or ends. Before a save the
 * eSocial code is settled from the row and stored in it.
 */
#include "catalogues/screens/EPICad.h"

#include "catalogues/EquipamentosProtecao.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralSistema.h"
#include "core/screens/CaixaImagem.h"
#include "core/screens/Formulario.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace P = RegistryPesquisa;
namespace EP = EquipamentosProtecao;

TfrmEPICad::TfrmEPICad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de EPIs");
    p.lista.tabela = QStringLiteral("EPI");
    p.lista.chave = { QStringLiteral("ID_EPI") };
    p.gerador = QStringLiteral("CODIGO_EPI");
    // The order matters: pesquisaEPI takes position 0 for "Por Descrição" and 1 for "Por CA".
    p.itens = { { QStringLiteral("Por Descrição"), QStringLiteral("DESCRICAO"), P::Comparacao::Colacao },
        { QStringLiteral("Por CA"), QStringLiteral("CA_ESOCIAL"), P::Comparacao::Simples } };
    p.itemInicial = 0;
    p.soLocaliza = true; // the own search has no "Filtro" options
    p.pesquisaPropria = [this] { pesquisaEPI(); };
    p.colunas = { { QStringLiteral("ID_EPI"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 68 },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), {}, Qt::AlignLeft, 340 },
        { QStringLiteral("CA_ESOCIAL"), QStringLiteral("CA"), {}, Qt::AlignLeft, 204 },
        { QStringLiteral("COD_ESOCIAL"), QStringLiteral("Cód.eSocial"), {}, Qt::AlignLeft, 204 } };
    p.direito = [this] { return m_dm.sessao().Direitos.VerifEPI; };
    p.eliminacao = Eliminacao::Comum;
    p.referencias = EP::referenciasEPI();
    p.duploCliqueAltera = true;
    p.tituloVisualizador = QStringLiteral("Listagem de EPIs");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE EPIs");
    // The report has its own columns: it adds brand and model, and prints CA, a different column
    // from the CA_ESOCIAL that the grid shows and the search uses.
    p.colunasRelatorio = { { QStringLiteral("ID_EPI"), QStringLiteral("Código") },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição") },
        { QStringLiteral("MARCA"), QStringLiteral("Marca") }, { QStringLiteral("MODELO"), QStringLiteral("Modelo") },
        { QStringLiteral("CA"), QStringLiteral("CA") } };
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("ID_EPI")).toInt(); };
    configura(std::move(p));

    // The search: a box and the choice of its column, without "Procura por:".
    cbPesquisa()->hide();
    // Found by object name, so a missing label is simply skipped.
    if (auto* rotulo = findChild<QLabel*>(QStringLiteral("LabelProcura")))
        rotulo->hide();
    if (auto* rotulo = findChild<QLabel*>(QStringLiteral("LabelTexto")))
        rotulo->setText(QStringLiteral("Busca"));
    auto* rg = new QGroupBox(this);
    rg->setObjectName(QStringLiteral("rgBuscaEPI"));
    auto* lrg = new QHBoxLayout(rg);
    rbDescricao = new QRadioButton(QStringLiteral("Por Descrição"), rg);
    rbDescricao->setObjectName(QStringLiteral("rbPorDescricao"));
    rbCA = new QRadioButton(QStringLiteral("Por CA"), rg);
    rbCA->setObjectName(QStringLiteral("rbPorCA"));
    lrg->addWidget(rbDescricao);
    lrg->addWidget(rbCA);
    // Starts on the description, matching itemInicial. The radio buttons are connected to nothing
    // here; pesquisaEPI reads their state when it runs.
    rbDescricao->setChecked(true);
    areaFiltro()->addWidget(rg);

    Formulario f(binder(), areaManutencao(), conexao(), QStringLiteral("EPI"), 2);
    dbeDescricao = f.text({ .name = "dbeDescricao",
        .column = "DESCRICAO",
        .label = "Descrição",
        .letters = zk::grid::Case::Upper,
        .span = 2 });
    f.newRow();
    f.text({ .name = "dbeCA", .column = "CA_ESOCIAL", .label = "Certificado de Aprovação (CA)", .digits = true });
    auto* nota = new QLabel(QStringLiteral("Obrigatório (eSocial)"));
    nota->setObjectName(QStringLiteral("lObrigatorio"));
    f.add(nota, QString());
    f.newRow();
    dbmObs = f.memo({ .name = "dbmObs", .column = "OBS", .label = "Descrição Detalhada", .span = 2 }, 4);
    f.newRow();
    lContador = new QLabel;
    lContador->setObjectName(QStringLiteral("lContador"));
    f.add(lContador, QString(), 2);
    f.newRow();
    // Made by hand instead of through the form's bound fields, because the user never types it.
    // aoCarregarRegistro and antesDeGravar must therefore keep its text in step with the row.
    dbeCodESocial = new QLineEdit;
    dbeCodESocial->setObjectName(QStringLiteral("dbeCodESocial"));
    dbeCodESocial->setReadOnly(true);
    dbeCodESocial->setPlaceholderText(QStringLiteral("(não informado)"));
    dbeCodESocial->setMinimumWidth(fontMetrics().averageCharWidth() * 32);
    f.add(dbeCodESocial, QStringLiteral("Código eSocial"));
    auto* bbConsultaCA = new QPushButton(QStringLiteral("Consulta CA"));
    bbConsultaCA->setObjectName(QStringLiteral("bbConsultaCA"));
    f.add(bbConsultaCA, QString());
    f.newRow();
    // Works on the same registro() as the form, in the column FOTO, so the picture belongs to the
    // row being edited.
    m_foto = new CaixaImagem(
        registro(), QStringLiteral("FOTO"), QStringLiteral("Foto"), QStringLiteral("Abrindo imagem do logotipo..."));
    f.add(m_foto, QStringLiteral("Foto"), 2);

    // Connected once lContador exists, since contaCaracteres writes to that label on every change.
    connect(dbmObs, &QPlainTextEdit::textChanged, this, &TfrmEPICad::contaCaracteres);
    connect(bbConsultaCA, &QPushButton::clicked, this, [this] { consultaCA(); });
}

void TfrmEPICad::showEvent(QShowEvent* e)
{
    RegistryScreen::showEvent(e);
    // The four columns share the list's width one, five, three and three twelfths.
    const int w = grade()->viewport()->width();
    // Without a usable width yet, the columns keep their configured sizes.
    if (w <= 0)
        return;
    // The parts add up to 12: a width of 600 gives 50, 250, 150 and 150. Integer division drops
    // the remainder, so the columns may end a few pixels short but never exceed the width.
    const int partes[] = { 1, 5, 3, 3 };
    for (int i = 0; i < 4; ++i)
        grade()->setColumnWidth(i, w * partes[i] / 12);
}

QWidget* TfrmEPICad::primeiroCampo() const
{
    return dbeDescricao;
}

void TfrmEPICad::pesquisaEPI()
{
    // A new query would replace the list and move its current row under the record being edited.
    if (editando())
        return;
    // The choice alone does not search: it counts from the next change of the text.
    const int item = rbCA && rbCA->isChecked() ? 1 : 0;
    const P::Item& it = parametros().itens[item];
    const QString texto = mePesquisa()->text();
    protege([&] {
        // An empty text brings back the complete list, sorted by the chosen item; otherwise the
        // text filters that item's column.
        const P::Consulta q
            = texto.isEmpty() ? P::listaCompleta(listaAtual(), it) : P::listaFiltrada(listaAtual(), it, texto, true);
        lista().setQuery(q.sql, q.params, q.sqlPoucas, q.limitePoucas);
        // Selects the first hit so that the next action has a row; an empty result is left without
        // one.
        if (lista().rowCount() > 0)
            grade()->setCurrentRow(0);
    });
}

void TfrmEPICad::contaCaracteres()
{
    const QString t = dbmObs->toPlainText();
    if (t.size() > EP::kMaxObs) {
        // The box takes no more than the limit, typed or pasted.
        const QSignalBlocker b(dbmObs);
        // The cursor position is kept before the text is replaced, because setPlainText sends it
        // to the start. It is held to the limit: with a limit of 10, a cursor at 12 goes to 10,
        // while one at 4 stays there.
        QTextCursor cur = dbmObs->textCursor();
        const int pos = qMin(cur.position(), EP::kMaxObs);
        dbmObs->setPlainText(t.left(EP::kMaxObs));
        // Fetched again because the earlier cursor belongs to the text just replaced.
        cur = dbmObs->textCursor();
        cur.setPosition(pos);
        dbmObs->setTextCursor(cur);
        // With the box's signals blocked, nothing else hears of the cut, so the shortened text is
        // written to the row here. Outside an edit the row must not be touched.
        if (editando())
            registro().setValue(QStringLiteral("OBS"), dbmObs->toPlainText());
    }
    // Counts the text again after any cut, so the label never shows more than the limit.
    lContador->setText(EP::textoContador(int(dbmObs->toPlainText().size())));
}

void TfrmEPICad::aoCarregarRegistro()
{
    // A row being edited counts as present even if the set reports itself empty; with no record
    // the code box is cleared instead of keeping the previous one.
    const bool ha = editando() || (registro().isOpen() && !registro().isEmpty());
    dbeCodESocial->setText(ha ? registro().value(QStringLiteral("COD_ESOCIAL")).toString() : QString());
    m_foto->mostra();
}

void TfrmEPICad::aoMudarEstado(bool editando)
{
    m_foto->setEditavel(editando);
    // Leaving the edit, by saving or cancelling, shows the code held by the row again. Entering it
    // needs just the photo redrawn, as the code does not change until the save.
    if (!editando)
        aoCarregarRegistro();
    else
        m_foto->mostra();
}

void TfrmEPICad::aoMudarAba(int aba)
{
    // Page 1 is maintenance; the list page shows none of these parts.
    if (aba == 1)
        aoCarregarRegistro();
}

bool TfrmEPICad::validaGravacao()
{
    return validaPelasRegras(
        [this] { EP::validaEPI(dbeDescricao->text()); }, [this](const QString&) { return dbeDescricao; });
}

// Needs the description and the key already in the row. The present code is passed along too,
// which lets the rule keep one that exists.
void TfrmEPICad::antesDeGravar()
{
    // Derived once, from the key the new row already took.
    const QString codigo = EP::codigoESocial(registro().value(QStringLiteral("COD_ESOCIAL")).toString(),
        registro().value(QStringLiteral("DESCRICAO")).toString(), registro().value(QStringLiteral("ID_EPI")).toInt());
    // Goes into the row before it is written, and into the box separately because no binding
    // carries it there.
    registro().setValue(QStringLiteral("COD_ESOCIAL"), codigo);
    dbeCodESocial->setText(codigo);
}

bool TfrmEPICad::consultaCA()
{
    // An empty result is the rule's way of refusing the configured address, so the user is told
    // and no browser is opened.
    const QUrl url = EP::enderecoConsultaCA();
    if (url.isEmpty()) {
        Dialogos::erro(QStringLiteral("O endereço da consulta de CA configurado na instalação não é http nem https."));
        return false;
    }
    return Geral::ChamaSite(url.toString());
}
