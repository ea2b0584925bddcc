/*
 * Puts the annex table behind a generic registry screen and adds two buttons to it, one opening
 * the rich-text editor and one cloning the current annex. The constructor describes the table, the
 * list and the rules to the base class; saving and deleting go through Anexos. An alteration
 * starts in alteraGuardado, and the aoAlterar hook keeps a snapshot of the stored row, which the
 * save rule passes on. The annex text is handled apart from the description: edita runs the editor
 * and then has the size updated. The clone dialog is modal and reports its result through clonado.
 */
#include "documents/screens/AnexosCad.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralTextos.h"
#include "core/screens/EditorDeTextos.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "documents/AnexosReservados.h"
#include "documents/Conteudos.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/report/view/PreviewView.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace P = RegistryPesquisa;

TfrmInformacoesAdicionaisCad::TfrmInformacoesAdicionaisCad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmInformacoesAdicionaisCad"));
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Anexos");
    p.lista.tabela = QStringLiteral("INFORMACOES_ADICIONAIS");
    p.lista.chave = { QStringLiteral("ID_INFORMACOES") };
    p.lista.condicoesFixas = QStringLiteral("ID_EMPRESA = :EMPRESA");
    // The filter takes the id of the company selected when the screen is built, so the list shows
    // that company's annexes.
    p.lista.parametros = { { QStringLiteral("EMPRESA"), dm.sessao().IdEmpresaSel } };
    p.gerador = QStringLiteral("CODIGO_INFORMACOES_ADICIONAIS");
    p.itens = { { QStringLiteral("Código"), QStringLiteral("ID_INFORMACOES"), P::Comparacao::Maiuscula, true },
        { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO") },
        { QStringLiteral("Tamanho"), QStringLiteral("TAMANHO_BYTES_BLOB_INF"), P::Comparacao::Maiuscula, true } };
    p.itemInicial = 1;
    p.colunas = { { QStringLiteral("ID_INFORMACOES"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter,
                      70 },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), {}, Qt::AlignLeft | Qt::AlignVCenter, 0, true },
        { QStringLiteral("TAMANHO_BYTES_BLOB_INF"), QStringLiteral("Tamanho"),
            [](const QVariant& v) { return Geral::TamanhoFormatado(v.isNull() ? 0 : v.toLongLong()); },
            Qt::AlignRight | Qt::AlignVCenter, 110 } };
    // The right is read from the session whenever the base class asks, not copied here, so a later
    // change of the session's rights counts.
    p.direito = [this] { return m_dm.sessao().Direitos.VerifInfAdicionais; };
    p.eliminacao = Eliminacao::Comum;
    p.tituloVisualizador = QStringLiteral("Listagem de Anexos");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE ANEXOS");
    // A new annex goes to Anexos::grava with id 0 and an empty map. An alteration of annex 12 goes
    // with id 12 and m_carregada, the row as aoAlterar read it, so that map must belong to the
    // annex being saved.
    p.regras.grava = [this](zk::data::Connection& c, const QVariantMap& v, bool incluindo) -> QVariant {
        return Anexos::grava(c, m_dm.sessao().IdEmpresaSel,
            incluindo ? 0 : v.value(QStringLiteral("ID_INFORMACOES")).toInt(),
            v.value(QStringLiteral("DESCRICAO")).toString(), incluindo ? QVariantMap() : m_carregada);
    };
    // Deletes by id alone and checks nothing itself; the refusal for reserved rows comes from
    // verificaEliminacao.
    p.regras.elimina = [](zk::data::Connection& c, const QVariantMap& v) {
        Anexos::elimina(c, v.value(QStringLiteral("ID_INFORMACOES")).toInt());
    };
    configura(std::move(p));

    Formulario f(binder(), areaManutencao(), conexao(), QStringLiteral("INFORMACOES_ADICIONAIS"));
    dbeDescricao = f.text(
        { .name = "dbeDescricao", .column = "DESCRICAO", .label = "Descrição", .letters = zk::grid::Case::Upper });

    // "&Altera" and "&Edita" check the reserved rows first.
    if (QPushButton* altera = botao(QStringLiteral("bbAltera"))) {
        // Drops the click handlers this screen already had on the button. If they stayed
        // connected, they would run beside alteraGuardado, and a refused annex could still enter
        // editing.
        disconnect(altera, &QPushButton::clicked, this, nullptr);
        connect(altera, &QPushButton::clicked, this, &TfrmInformacoesAdicionaisCad::alteraGuardado);
    }
    bbEdita = new QPushButton(QStringLiteral("&Edita"), this);
    bbEdita->setObjectName(QStringLiteral("bbEdita"));
    bbClona = new QPushButton(QStringLiteral("&Clona"), this);
    bbClona->setObjectName(QStringLiteral("bbClona"));
    // The new buttons join the row of an existing one, found through its parent's layout. When
    // that button or layout is absent, the new button is still a child of the screen but no layout
    // places it.
    if (QPushButton* g = botao(QStringLiteral("bbGrava")); g && g->parentWidget() && g->parentWidget()->layout())
        g->parentWidget()->layout()->addWidget(bbEdita);
    if (QPushButton* i = botao(QStringLiteral("bbImprime")); i && i->parentWidget() && i->parentWidget()->layout())
        i->parentWidget()->layout()->addWidget(bbClona);
    connect(bbEdita, &QPushButton::clicked, this, &TfrmInformacoesAdicionaisCad::edita);
    connect(bbClona, &QPushButton::clicked, this, &TfrmInformacoesAdicionaisCad::clona);
    Geral::CriaFundo(this);
}

QString TfrmInformacoesAdicionaisCad::descricaoAtual() const
{
    // The cast is there because registro() is called from a const method; the record is only read.
    // Without a row or the field the answer is an empty string.
    auto& r = const_cast<TfrmInformacoesAdicionaisCad*>(this)->registro();
    return r.hasField(QStringLiteral("DESCRICAO")) && !r.isEmpty() ? r.value(QStringLiteral("DESCRICAO")).toString()
                                                                   : QString();
}

// Gives 0 when there is no current row, which edita and clona take as nothing to do.
int TfrmInformacoesAdicionaisCad::idAtual() const
{
    auto& r = const_cast<TfrmInformacoesAdicionaisCad*>(this)->registro();
    return r.hasField(QStringLiteral("ID_INFORMACOES")) && !r.isEmpty()
        ? r.value(QStringLiteral("ID_INFORMACOES")).toInt()
        : 0;
}

void TfrmInformacoesAdicionaisCad::novoRegistro(zk::data::DataSet& ds)
{
    // A new row carries the company from the start, matching the list's filter; edita later takes
    // the company from the row.
    ds.setValue(QStringLiteral("ID_EMPRESA"), m_dm.sessao().IdEmpresaSel);
}

QWidget* TfrmInformacoesAdicionaisCad::primeiroCampo() const
{
    return dbeDescricao;
}

// Turns the optional refusal into plain text: an empty string when deletion is not refused,
// otherwise the message to show.
QString TfrmInformacoesAdicionaisCad::verificaEliminacao()
{
    return Anexos::recusaReservado(descricaoAtual(), Anexos::Acao::Elimina).value_or(QString());
}

// Stands in for the base class's click handler: a refusal ends here with its message, and only an
// annex that passes reaches altera().
void TfrmInformacoesAdicionaisCad::alteraGuardado()
{
    if (const auto r = Anexos::recusaReservado(descricaoAtual(), Anexos::Acao::Altera)) {
        Dialogos::erro(*r);
        return;
    }
    altera();
}

// Reads the stored row again rather than copying the fields on screen, so the save rule receives
// what the database held when the alteration began.
void TfrmInformacoesAdicionaisCad::aoAlterar()
{
    m_carregada = Anexos::carregada(conexao(), idAtual());
}

void TfrmInformacoesAdicionaisCad::aoMudarEstado(bool editando)
{
    // Both buttons are used without a null check, so this hook relies on the constructor having
    // created them. They are off while editing and on an empty list, since each acts on a stored
    // row.
    const bool temLinha = lista().rowCount() > 0;
    bbEdita->setEnabled(!editando && temLinha);
    bbClona->setEnabled(!editando && temLinha);
}

// Loading a record can follow a change in the number of rows without any change of editing state,
// so the buttons are worked out again.
void TfrmInformacoesAdicionaisCad::aoCarregarRegistro()
{
    aoMudarEstado(editando());
}

void TfrmInformacoesAdicionaisCad::edita()
{
    const int id = idAtual();
    if (id <= 0)
        return;
    if (const auto r = Anexos::recusaReservado(descricaoAtual(), Anexos::Acao::Edita)) {
        // The reserved rows print built-in pages, not their stored text:
        // shown instead, nothing is stored.
        Dialogos::erro(*r);
        protege([this] {
            zk::report::showPreview(Anexos::paginasReservadas(Anexos::prefixoReservado(descricaoAtual())),
                QStringLiteral("Anexos - ") + descricaoAtual());
        });
        return;
    }
    // The editor finds the text through this key: the company comes from the record itself, not
    // from the session, and the id is the one read at the start.
    DocumentosTexto::Contexto ctx;
    ctx.linha = { { QStringLiteral("ID_EMPRESA"), registro().value(QStringLiteral("ID_EMPRESA")) },
        { QStringLiteral("ID_INFORMACOES"), id } };
    Geral::EditorDeTextos(conexao(), QStringLiteral("ANEXOS"), QStringLiteral("0"), 0, 0, ctx);
    // The editor's answer is read separately after it returns; any answer but "SIM" leaves size
    // and list alone.
    if (Geral::RespostaEditorDeTextos() == QStringLiteral("SIM")) {
        // The size is updated before the list is read again; in the opposite order the list would
        // show the old figure.
        protege([&] { Anexos::atualizaTamanho(conexao(), id); });
        // The list's size column shows the new text at once.
        recarregaPelaChave(id, false);
    }
}

void TfrmInformacoesAdicionaisCad::clona()
{
    const int id = idAtual();
    if (id <= 0)
        return;
    TfrmAnexosClona d(conexao(), id, this);
    d.exec();
    // clonado() stays 0 when the dialog is cancelled or every attempt failed. After a success the
    // record is loaded by the source's id, so the screen stays on the annex that was cloned, not
    // on the copy.
    if (d.clonado() > 0)
        carregaPorChave(id);
}

// Keeps a reference to the connection, which must outlive the dialog, and the source's id; the
// source's caption is read once for the label.
TfrmAnexosClona::TfrmAnexosClona(zk::data::Connection& c, int idOrigem, QWidget* parent)
    : QDialog(parent)
    , m_c(c)
    , m_origem(idOrigem)
{
    setObjectName(QStringLiteral("frmAnexosClona"));
    setWindowTitle(QStringLiteral("Anexos - Clonagem"));
    auto* v = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* lOrigem = new QLabel(Anexos::origem(c, idOrigem), this);
    lOrigem->setObjectName(QStringLiteral("lOrigem"));
    form->addRow(QStringLiteral("Anexo Origem"), lOrigem);
    edtDestino = new QLineEdit(this);
    edtDestino->setObjectName(QStringLiteral("edtDestino"));
    edtDestino->setMaxLength(100);
    edtDestino->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    // textEdited fires for the user's typing and not for setText, so the handler does not call
    // itself. setText moves the cursor to the end, hence the restore: typing "b" between A and C
    // gives "AbC" with the cursor at 2, and without it the cursor would jump to 3.
    connect(edtDestino, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = edtDestino->cursorPosition();
        edtDestino->setText(t.toUpper());
        edtDestino->setCursorPosition(pos);
    });
    form->addRow(QStringLiteral("Anexo Destino"), edtDestino);
    v->addLayout(form);
    auto* botoes = new QDialogButtonBox(this);
    QPushButton* bbConfirma = botoes->addButton(QStringLiteral("&Confirma"), QDialogButtonBox::AcceptRole);
    bbConfirma->setObjectName(QStringLiteral("bbConfirma"));
    QPushButton* bbFecha = botoes->addButton(QStringLiteral("&Fecha"), QDialogButtonBox::RejectRole);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    v->addWidget(botoes);
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmAnexosClona::confirma);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    Geral::CriaFundo(this);
}

// A failed clone throws before m_clonado is assigned, so it remains 0 and the dialog stays open
// with the typed name focused for another try. Only zk::Error is handled here.
void TfrmAnexosClona::confirma()
{
    try {
        m_clonado = Anexos::clona(m_c, m_origem, edtDestino->text());
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        edtDestino->setFocus();
        return;
    }
    Dialogos::mensagem(
        QStringLiteral("Atenção"), QStringLiteral("Clonagem efetuada com sucesso."), Dialogos::Icone::Informacao);
    accept();
}
