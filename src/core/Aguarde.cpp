#include "core/Aguarde.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWidget>

namespace Geral {

namespace {
std::unique_ptr<ApresentadorEspera>& apresentador()
{
    static std::unique_ptr<ApresentadorEspera> a;
    return a;
}
bool g_cancela = false;
bool g_finalizar = false;

class TfrmAguarde : public QWidget {
public:
    TfrmAguarde() : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    {
        setObjectName(QStringLiteral("frmAguarde"));
        auto* lay = new QVBoxLayout(this);
        lMensagem = new QLabel(this);
        lMensagem->setObjectName(QStringLiteral("lMensagem"));
        lMensagem->setAlignment(Qt::AlignCenter);
        pbProgresso = new QProgressBar(this);
        pbProgresso->setObjectName(QStringLiteral("pbProgresso"));
        pbProgresso->setRange(0, 100);
        pbProgresso->hide();
        lay->addWidget(lMensagem);
        lay->addWidget(pbProgresso);
        setMinimumWidth(360);
        setFocusPolicy(Qt::StrongFocus);
    }
    QLabel* lMensagem;
    QProgressBar* pbProgresso;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape) {
            g_cancela = true;
            e->accept();
            return;
        }
        QWidget::keyPressEvent(e);
    }
};

class JanelaEspera : public ApresentadorEspera {
public:
    void mostra(const QString& texto, bool escondeProgresso) override
    {
        if (escondeProgresso)
            m_frm.pbProgresso->hide();
        m_frm.lMensagem->setText(texto);
        m_frm.show();
        m_frm.raise();
        m_frm.activateWindow();
        m_frm.repaint();
    }
    void esconde() override
    {
        m_frm.pbProgresso->hide();
        m_frm.hide();
    }
    void progresso(int posicao) override
    {
        m_frm.pbProgresso->show();
        m_frm.pbProgresso->setValue(posicao);
        if (posicao <= 10)
            m_frm.repaint();
    }
    void processaEventos() override { QApplication::processEvents(); }

private:
    TfrmAguarde m_frm;
};
} // namespace

std::unique_ptr<ApresentadorEspera> criaJanelaEspera()
{
    return std::make_unique<JanelaEspera>();
}

void instalaApresentadorEspera(std::unique_ptr<ApresentadorEspera> a)
{
    apresentador() = std::move(a);
}

void Aguarde(const QString& texto)
{
    if (g_finalizar)
        throw zk::AbortoSilencioso();
    ApresentadorEspera* a = apresentador().get();
    if (!a)
        return;
    if (texto.isEmpty())
        a->esconde();
    else
        a->mostra(texto, texto == u"Configurando...");
    a->processaEventos();
}

void AguardeProgresso(int posicao)
{
    if (ApresentadorEspera* a = apresentador().get()) {
        a->progresso(qBound(0, posicao, 100));
        a->processaEventos();
    }
}

bool CancelaProcesso()
{
    return g_cancela;
}

void SetCancelaProcesso(bool valor)
{
    g_cancela = valor;
}

void SetFinalizarAplicacao(bool valor)
{
    g_finalizar = valor;
}

bool FinalizarAplicacao()
{
    return g_finalizar;
}

} // namespace Geral
