/*
 * Edits a fixed set of PDF slots for one client and document type, with the widgets themselves
 * holding the working state. The constructor builds one row per slot, then reads the stored list
 * kept for the save and the slots to show. mostra writes slots into the rows and vagas reads them
 * back. Choosing a file changes only its row until confirma stores everything, while removing one
 * saves immediately.
 */
#include "documents/screens/AnexosPDFs.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"

#include "core/screens/NavegacaoTeclas.h"
#include <QCheckBox>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAnexosPDFs::TfrmAnexosPDFs(TDMBase& dm, const QString& tipo, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_tipo(tipo)
{
    setObjectName(QStringLiteral("frmAnexosPDFs"));
    setWindowTitle(QStringLiteral("Pré-Anexos"));
    escolheArquivo = [](QWidget* pai) {
        return QFileDialog::getOpenFileName(
            pai, QStringLiteral("Pré-Anexos"), QString(), QStringLiteral("Documentos PDF (*.pdf)"));
    };
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    const int largura = fontMetrics().averageCharWidth();
    // Slots count from 0 in code and from 1 on screen and in object names: slot 0 is "Doc 1", with
    // "pasta1", "mArq1" and "bbAbre1".
    for (int n = 0; n < PreAnexos::kVagas; ++n) {
        Linha& l = m_linhas[n];
        const QString num = QString::number(n + 1);
        l.sel = new QCheckBox(QStringLiteral("Doc %1").arg(num), this);
        l.sel->setObjectName(QStringLiteral("cgArq") + num);
        l.pasta = new QLineEdit(this);
        l.pasta->setObjectName(QStringLiteral("pasta") + num);
        l.pasta->setReadOnly(true);
        l.pasta->setPlaceholderText(QStringLiteral("(nenhum arquivo)"));
        l.pasta->setMinimumWidth(largura * 60);
        l.arquivo = new QLineEdit(this);
        l.arquivo->setObjectName(QStringLiteral("mArq") + num);
        l.arquivo->setReadOnly(true);
        l.arquivo->setPlaceholderText(QStringLiteral("(nenhum arquivo)"));
        l.arquivo->setMinimumWidth(largura * 40);
        auto* lPasta = new QLabel(QStringLiteral("Pasta:"), this);
        lPasta->setBuddy(l.pasta);
        auto* lArquivo = new QLabel(QStringLiteral("Arquivo:"), this);
        lArquivo->setBuddy(l.arquivo);
        auto* abre = new QPushButton(QStringLiteral("Escolhe..."), this);
        abre->setObjectName(QStringLiteral("bbAbre") + num);
        auto* exclui = new QPushButton(QStringLiteral("Remove"), this);
        exclui->setObjectName(QStringLiteral("bbExclui") + num);
        g->addWidget(l.sel, n, 0);
        g->addWidget(lPasta, n, 1);
        g->addWidget(l.pasta, n, 2);
        g->addWidget(lArquivo, n, 3);
        g->addWidget(l.arquivo, n, 4);
        g->addWidget(abre, n, 5);
        g->addWidget(exclui, n, 6);
        // n is captured by value, so each button keeps its own slot; a reference would dangle once
        // the loop ended.
        connect(abre, &QPushButton::clicked, this, [this, n] { escolhe(n); });
        connect(exclui, &QPushButton::clicked, this, [this, n] { remove(n); });
    }
    v->addLayout(g);
    auto* botoes = new QDialogButtonBox(this);
    QPushButton* bbConfirma = botoes->addButton(QStringLiteral("&Confirma"), QDialogButtonBox::AcceptRole);
    bbConfirma->setObjectName(QStringLiteral("bbConfirma"));
    QPushButton* bbFecha = botoes->addButton(QStringLiteral("&Fecha"), QDialogButtonBox::RejectRole);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    botoes->setCenterButtons(true);
    v->addWidget(botoes);
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmAnexosPDFs::confirma);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    // Enter walks on and Esc back, instead of confirming or closing.
    NavegacaoTeclas::instala(this);
    Geral::CriaFundo(this);

    // What the save checks is read first: a change in between is refused.
    Dialogos::protege([this] {
        // If either read throws, mostra is not reached and the rows keep their initial blank,
        // unticked state.
        m_gravadas = PreAnexos::gravadas(m_dm.dbTolvane(), m_dm.cliente().id(), m_tipo);
        mostra(PreAnexos::carrega(m_dm.dbTolvane(), m_dm.cliente().id(), m_tipo));
    });
}

void TfrmAnexosPDFs::mostra(const PreAnexos::Vagas& v)
{
    for (int n = 0; n < PreAnexos::kVagas; ++n) {
        m_linhas[n].sel->setChecked(v[n].sel);
        m_linhas[n].pasta->setText(v[n].pasta);
        m_linhas[n].arquivo->setText(v[n].arquivo);
    }
}

// Builds the slots from the widgets in the field order folder, name, tick, so it reflects choices
// not yet stored.
PreAnexos::Vagas TfrmAnexosPDFs::vagas() const
{
    PreAnexos::Vagas v;
    for (int n = 0; n < PreAnexos::kVagas; ++n)
        v[n] = PreAnexos::Vaga { m_linhas[n].pasta->text(), m_linhas[n].arquivo->text(), m_linhas[n].sel->isChecked() };
    return v;
}

// An empty path, from a cancelled dialog or an unset escolheArquivo, leaves the slot as it was.
// Otherwise the path is split into folder and name for the two fields; the checkbox is not touched
// and nothing is stored yet.
void TfrmAnexosPDFs::escolhe(int vaga)
{
    const QString caminho = escolheArquivo ? escolheArquivo(this) : QString();
    if (caminho.isEmpty())
        return;
    const PreAnexos::Vaga e = PreAnexos::escolhido(caminho, m_linhas[vaga].sel->isChecked());
    m_linhas[vaga].pasta->setText(e.pasta);
    m_linhas[vaga].arquivo->setText(e.arquivo);
}

// Ends in confirma, so it also stores whatever was chosen or ticked in the other rows, and closes
// the dialog on success. If the save fails, the row stays cleared on screen although the stored
// slot was not replaced by this call.
void TfrmAnexosPDFs::remove(int vaga)
{
    m_linhas[vaga].sel->setChecked(false);
    m_linhas[vaga].pasta->clear();
    m_linhas[vaga].arquivo->clear();
    confirma();
}

void TfrmAnexosPDFs::confirma()
{
    try {
        // m_gravadas is the list read at opening and is not refreshed after a failure, so a second
        // try is checked against the same list.
        PreAnexos::grava(m_dm.dbTolvane(), m_dm.cliente().id(), m_tipo, vagas(), m_gravadas);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    Dialogos::mensagem(
        QStringLiteral("Atenção"), QStringLiteral("Gravação efetuada com sucesso !!!"), Dialogos::Icone::Informacao);
    accept();
}
