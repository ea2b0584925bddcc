/*
 * Builds a read-only window of labels and two text boxes in the constructor and loads its data
 * only when exec() runs. exec() calls preenche() first and enters the modal loop only if a
 * formatting was found; otherwise the caller gets Rejected and the window is never shown. The
 * client used by the lookups is settled at the top of preenche() and need not be the selected one.
 */
#include "pcmso/screens/FormatacaoPCMSOInformacao.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/screens/Estilo.h"
#include "core/screens/NavegacaoTeclas.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmFormatacaoPCMSOInformacao::TfrmFormatacaoPCMSOInformacao(
    TDMBase& dm, const Chaves::InformacaoPCMSO& informacao, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_informacao(informacao)
{
    NavegacaoTeclas::instalaNaJanela(this, NavegacaoTeclas::Botoes::Movem);
    setObjectName(QStringLiteral("frmFormatacaoPCMSOInformacao"));
    setWindowTitle(QStringLiteral("Formatação do PCMSO - Informativo"));
    auto* lay = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    pFormatacao = new QLabel(this);
    pFormatacao->setObjectName(QStringLiteral("pFormatacao"));
    topo->addWidget(pFormatacao, 1);
    LMDButton1 = new QPushButton(QStringLiteral("X"), this);
    LMDButton1->setObjectName(QStringLiteral("LMDButton1"));
    LMDButton1->setToolTip(QStringLiteral("Fecha"));
    LMDButton1->setAutoDefault(false);
    topo->addWidget(LMDButton1);
    lay->addLayout(topo);
    auto* g = new QGridLayout;
    int linha = 0;
    // Each call takes the next grid row: `linha` is captured by reference, so the order of the
    // calls below is the order on screen.
    const auto painel = [&](const char* nome, const QString& rotulo) {
        auto* r = new QLabel(rotulo, this);
        auto* p = new QLabel(this);
        p->setObjectName(QString::fromLatin1(nome));
        p->setWordWrap(true);
        r->setBuddy(p);
        g->addWidget(r, linha, 0);
        g->addWidget(p, linha, 1);
        ++linha;
        return p;
    };
    pCliente = painel("pCliente", QStringLiteral("Cliente:  "));
    pEmpregado = painel("pEmpregado", QStringLiteral("Empregado:  "));
    pSetor = painel("pSetor", QStringLiteral("Setor:  "));
    pFuncao = painel("pFuncao", QStringLiteral("Função:  "));
    g->setColumnStretch(1, 1);
    lay->addLayout(g);
    const auto texto = [&](const char* nome, const QString& titulo) {
        auto* caixa = new QGroupBox(titulo, this);
        auto* l = new QVBoxLayout(caixa);
        auto* m = new QPlainTextEdit(caixa);
        m->setObjectName(QString::fromLatin1(nome));
        m->setReadOnly(true);
        m->setProperty("tag", 50);
        l->addWidget(m);
        lay->addWidget(caixa, 1);
        return m;
    };
    mRiscos = texto("mRiscos", QStringLiteral("Riscos"));
    mExames = texto("mExames", QStringLiteral("Exames Complementares"));
    connect(LMDButton1, &QPushButton::clicked, this, &QDialog::reject);
    resize(640, 520);
    Geral::CriaFundo(this);
}

// The lookups share one try, so a database error is shown and returns false just as a missing
// group does. The labels are set only once the group is known; an error after that can leave some
// of them filled.
bool TfrmFormatacaoPCMSOInformacao::preenche()
{
    const Chaves::InformacaoPCMSO& s = m_informacao;
    auto& c = m_dm.dbTolvane();
    try {
        // The employee's own client when the employee is saved, else the selected one.
        int idCliente = m_dm.cliente().id();
        QString nome;
        const auto emp
            = zk::data::Sql::rows(c, QStringLiteral("SELECT NOME, ID_CLIENTE FROM EMPREGADO WHERE CODIGO = :E"),
                { { QStringLiteral("E"), s.empregado } });
        if (!emp.empty()) {
            nome = emp.front().value(0).toString().trimmed();
            // A NULL or zero ID_CLIENTE reads as 0 and keeps the selected client. With client 7
            // selected, an employee of client 12 makes the lookups below use 12; an employee row
            // holding 0 leaves them on 7.
            if (emp.front().value(1).toInt() > 0)
                idCliente = emp.front().value(1).toInt();
        }
        const auto f = Geral::FormatacaoPCMSOInformativo(c, idCliente, s.setor, s.funcao, s.anoBase);
        if (!f) {
            Dialogos::erro(QStringLiteral("Não existe formatação para este setor e esta função"));
            return false;
        }
        pFormatacao->setText(QStringLiteral("Formatação: ") + f->descricao);
        // The data module already holds the selected client's name; only another client needs a
        // lookup by id.
        pCliente->setText(idCliente == m_dm.cliente().id() ? m_dm.cliente().razaoSocial()
                                                           : Geral::RetornaRazaoCliente(c, idCliente).texto());
        pEmpregado->setText(nome);
        pSetor->setText(Geral::RetornaDescSetor(c, idCliente, s.setor));
        pFuncao->setText(Geral::RetornaDescFuncao(c, idCliente, s.funcao));
        mRiscos->setPlainText(f->riscos.join(QLatin1Char('\n')));
        mExames->setPlainText(f->exames.join(QLatin1Char('\n')));
        return true;
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return false;
    }
}

// show() does not pass through here, so it would present empty fields unless preenche() had been
// called before.
int TfrmFormatacaoPCMSOInformacao::exec()
{
    if (!preenche())
        return QDialog::Rejected;
    return QDialog::exec();
}
