/*
 * Shows one event's employee and its earlier event id and receipt in read-only boxes, and takes
 * the current id and receipt typed by hand. The opener fills the public fields, showEvent copies
 * them into the boxes, and bbConfirmaClick checks the right and both texts before it writes. The
 * dialog is accepted only when that write reports success, so an accepted result means a stored
 * correction.
 */
#include "esocial/screens/eSocialAtualizaNrEventoNrRecibo.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "esocial/FerramentasEventos.h"
#include "platform/common/Error.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmeSocialAtualizaNrEventoNrRecibo::TfrmeSocialAtualizaNrEventoNrRecibo(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmeSocialAtualizaNrEventoNrRecibo"));
    setWindowTitle(QStringLiteral("eSocial - Correção do Nr. do Evento / Recibo"));
    auto* raiz = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    const auto caixa = [&](const char* nome, const QString& rotulo, bool leitura) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(leitura);
        f->addRow(rotulo, e);
        return e;
    };
    edtCodigo = caixa("edtCodigo", QStringLiteral("Código:"), true);
    edtNome = caixa("edtNome", QStringLiteral("Nome:"), true);
    edtCPF = caixa("edtCPF", QStringLiteral("CPF:"), true);
    edtMatricula = caixa("edtMatricula", QStringLiteral("Matrícula:"), true);
    edtEventoAnterior = caixa("edtEventoAnterior", QStringLiteral("Nr. Evento Anterior: ID"), true);
    edtReciboAnterior = caixa("edtReciboAnterior", QStringLiteral("Nr. Recibo Anterior:"), true);
    edtEventoAtual = caixa("edtEventoAtual", QStringLiteral("Nr. Evento ATUAL: ID"), false);
    edtReciboAtual = caixa("edtReciboAtual", QStringLiteral("Nr. Recibo ATUAL: "), false);
    // The schemas' forms: "ID", the issuer kind, a 12-character issuer (the
    // CNPJ may hold letters) and 21 digits; the receipt with its two dots.
    edtEventoAtual->setInputMask(QStringLiteral(">AA9NNNNNNNNNNNN999999999999999999999;_"));
    // With a mask set, text() drops the blanks but keeps the separators: an untouched receipt box
    // yields "..", not an empty string. The leading ">" in the mask above turns typed letters into
    // capitals.
    edtReciboAtual->setInputMask(QStringLiteral("9.9.9999999999999999999;_"));
    for (QLineEdit* e : { edtEventoAtual, edtReciboAtual })
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(40, u'0')));
    raiz->addLayout(f);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    bbConfirma = new QPushButton(QStringLiteral("&Confirma"), this);
    bbConfirma->setObjectName(QStringLiteral("bbConfirma"));
    bbFecha = new QPushButton(QStringLiteral("Fecha"), this);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    for (QPushButton* b : { bbConfirma, bbFecha }) {
        // With auto-default on, Enter on a focused button would click it. Off, the key reaches
        // keyPressEvent and moves the focus on.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmeSocialAtualizaNrEventoNrRecibo::bbConfirmaClick);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmeSocialAtualizaNrEventoNrRecibo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Copied at show time, not in the constructor, because the opener sets these fields after
    // building the dialog.
    edtCodigo->setText(IdEmpregado);
    edtNome->setText(NomeEmpregado);
    edtCPF->setText(CPFEmpregado);
    edtMatricula->setText(MatriculaEmpregado);
    edtEventoAnterior->setText(EventoAnterior);
    edtReciboAnterior->setText(ReciboAnterior);
    edtEventoAtual->setFocus();
}

void TfrmeSocialAtualizaNrEventoNrRecibo::keyPressEvent(QKeyEvent* e)
{
    // Enter moves on, Esc moves back, as in the program's other forms.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    // Esc is caught here because QDialog would otherwise close the window on it.
    if (e->key() == Qt::Key_Escape) {
        focusPreviousChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TfrmeSocialAtualizaNrEventoNrRecibo::bbConfirmaClick()
{
    if (!m_dm.sessao().Direitos.Verif_eSocial) {
        Dialogos::erro(QStringLiteral("Acesso negado"));
        return;
    }
    const QString evento = edtEventoAtual->text().trimmed();
    const QString recibo = edtReciboAtual->text().trimmed();
    // An empty answer means both texts are accepted; otherwise it is the message to show, and the
    // dialog stays open with what was typed.
    const QString recusa = eSocial::checaCorrecao(evento, recibo);
    if (!recusa.isEmpty()) {
        Dialogos::erro(recusa);
        return;
    }
    // Stays false when TipoEvento matches none of the four names, so an unknown kind ends in the
    // same message as a failed write.
    bool gravou = false;
    for (eSocial::Evento k :
        { eSocial::Evento::S2220, eSocial::Evento::S2240, eSocial::Evento::S2210, eSocial::Evento::S2221 }) {
        if (eSocial::nomeEvento(k) != TipoEvento)
            continue;
        try {
            // IdEvento is the key for the kind in TipoEvento, and the client comes from the
            // current selection, so all three must belong to the same row.
            gravou = eSocial::corrigeNrEventoRecibo(m_dm.dbTolvane(), k, m_dm.cliente().id(), IdEvento, evento, recibo);
        } catch (const zk::Error&) {
            gravou = false;
        }
    }
    if (!gravou) {
        Dialogos::erro(eSocial::kErroCorrecao);
        return;
    }
    accept();
}
