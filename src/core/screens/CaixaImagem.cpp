/*
 * Shows, loads and clears a picture kept as bytes in one column of a data set's current record.
 * The data set is held by reference and must outlive the widget; its state decides whether loading
 * and clearing act. Both change the column's value only, and nothing here posts the record.
 * mostra() and setEditavel() have to be called when the record or its state changes, since the
 * widget does not listen to the data set.
 */
#include "core/screens/CaixaImagem.h"

#include "core/Aguarde.h"
#include "core/Dialogos.h"
#include "platform/data/DataSet.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

CaixaImagem::CaixaImagem(
    zk::data::DataSet& registro, const QString& coluna, const QString& nome, const QString& abrindo, QWidget* parent)
    : QWidget(parent)
    , m_registro(registro)
    , m_coluna(coluna)
    , m_abrindo(abrindo)
{
    setObjectName(QStringLiteral("pImagem") + nome);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    m_imagem = new QLabel(this);
    m_imagem->setObjectName(QStringLiteral("img") + nome);
    m_imagem->setFixedSize(200, 150);
    m_imagem->setScaledContents(true);
    m_imagem->setFrameShape(QFrame::Box);
    auto* botoes = new QVBoxLayout;
    m_abre = new QPushButton(QStringLiteral("Abre"), this);
    m_abre->setObjectName(QStringLiteral("bbAbre") + nome);
    m_limpa = new QPushButton(QStringLiteral("Limpa"), this);
    m_limpa->setObjectName(QStringLiteral("bbLimpa") + nome);
    botoes->addWidget(m_abre);
    botoes->addWidget(m_limpa);
    botoes->addStretch();
    l->addWidget(m_imagem);
    l->addLayout(botoes);
    l->addStretch();
    escolheArquivo = [](QWidget* pai) {
        return QFileDialog::getOpenFileName(pai, QString(), QString(), QStringLiteral("Arquivo de Imagem (*.jpg)"));
    };
    connect(m_abre, &QPushButton::clicked, this, [this] {
        if (!editando())
            return;
        // Empty when the dialog is cancelled, which leaves the column untouched.
        const QString arquivo = escolheArquivo(this);
        if (!arquivo.isEmpty())
            carrega(arquivo);
    });
    connect(m_limpa, &QPushButton::clicked, this, &CaixaImagem::limpa);
    setEditavel(false);
}

bool CaixaImagem::editando() const
{
    return m_registro.state() == zk::data::DataSet::State::Insert
        || m_registro.state() == zk::data::DataSet::State::Edit;
}

void CaixaImagem::mostra()
{
    // The editing state alone permits the read; otherwise the set must be open and hold a record,
    // or the picture counts as missing.
    const QByteArray bytes = editando() || (m_registro.isOpen() && !m_registro.isEmpty())
        ? m_registro.value(m_coluna).toByteArray()
        : QByteArray();
    QPixmap px;
    if (!bytes.isEmpty()) {
        Geral::Aguarde(m_abrindo);
        const bool ok = px.loadFromData(bytes);
        Geral::Aguarde(QString());
        if (ok) {
            m_imagem->setPixmap(px);
            m_imagem->show();
            return;
        }
    }
    m_imagem->clear();
    // With no picture, or bytes that do not decode, an empty frame stays visible while editing and
    // disappears otherwise.
    m_imagem->setVisible(editando());
}

void CaixaImagem::setEditavel(bool editavel)
{
    m_abre->setEnabled(editavel);
    m_limpa->setEnabled(editavel);
}

bool CaixaImagem::carrega(const QString& arquivo)
{
    if (!editando())
        return false;
    Geral::Aguarde(QStringLiteral("Abrindo imagem..."));
    QFile f(arquivo);
    QByteArray bytes;
    QPixmap px;
    // The chain stops at the first failure: a file that does not open, is empty or does not decode
    // as an image.
    const bool ok = f.open(QIODevice::ReadOnly) && !(bytes = f.readAll()).isEmpty() && px.loadFromData(bytes);
    Geral::Aguarde(QString());
    if (!ok) {
        Dialogos::erro(QStringLiteral("Erro ao tentar ler arquivo de imagem"));
        return false;
    }
    // The file's own bytes are stored, not a re-encoded pixmap, and only after they decoded, so a
    // refused file changes neither column nor picture.
    m_registro.setValue(m_coluna, bytes);
    m_imagem->setPixmap(px);
    m_imagem->show();
    return true;
}

void CaixaImagem::limpa()
{
    if (!editando())
        return;
    Geral::Aguarde(QStringLiteral("Limpando imagem..."));
    m_registro.setValue(m_coluna, QVariant(QMetaType(QMetaType::QByteArray)));
    Geral::Aguarde(QString());
    m_imagem->clear();
    m_imagem->hide();
}
