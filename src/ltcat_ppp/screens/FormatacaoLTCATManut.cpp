/*
 * Asks for the base year of an LTCAT and writes it through Ltcat. An id above 0 given to the
 * constructor means that the year of that LTCAT changes; otherwise a new one is created for the
 * selected client. The constructor builds the form, and saving closes the dialog as accepted only
 * after the write has returned, leaving the written id for gravado().
 */
#include "ltcat_ppp/screens/FormatacaoLTCATManut.h"

#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/Formulario.h"
#include "ltcat_ppp/Ltcat.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

TfrmFormatacaoLTCATManut::TfrmFormatacaoLTCATManut(TDMBase& dm, int idLtcat, int anoCarregado, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_idLtcat(idLtcat)
    , m_anoCarregado(anoCarregado)
{
    setObjectName(QStringLiteral("TfrmFormatacaoLTCATManut"));
    setWindowTitle(QStringLiteral("LTCAT"));
    auto* v = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    v->addWidget(area);
    Formulario f(area, dm.dbTolvane(), 1);
    lCliente = new QLabel(area);
    lCliente->setObjectName(QStringLiteral("lCliente"));
    lCliente->setText(
        zk::data::Sql::value(dm.dbTolvane(), QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), dm.cliente().id() } })
            .toString());
    f.add(lCliente, QStringLiteral("Cliente"));
    f.newRow();
    edtAno = f.number({ .name = "edtAno", .label = "Ano", .length = 6 });
    // A new LTCAT starts from the year of Data_Atual, an existing one from the year the caller
    // passed in.
    edtAno->setText(QString::number(idLtcat > 0 ? anoCarregado : dm.Data_Atual.date().year()));

    auto* barra = new QHBoxLayout;
    barra->addStretch();
    auto* grava = botaoBarra(this, barra, "bbGrava", QStringLiteral("&Grava"));
    auto* cancela = botaoBarra(this, barra, "bbCancela", QStringLiteral("&Cancela"));
    barra->addStretch();
    v->addLayout(barra);
    connect(grava, &QPushButton::clicked, this, &TfrmFormatacaoLTCATManut::grava);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmFormatacaoLTCATManut::grava()
{
    bool ok = false;
    // Text that the default locale can't read as a number, an empty field included, leaves ok
    // false, and the calls below then get 0 as the year.
    const double ano = QLocale().toDouble(edtAno->text().trimmed(), &ok);
    auto& c = m_dm.dbTolvane();
    try {
        if (m_idLtcat > 0) {
            Ltcat::alteraAno(c, m_dm.cliente().id(), m_idLtcat, m_anoCarregado, ok ? ano : 0);
            m_gravado = m_idLtcat;
        } else {
            m_gravado = Ltcat::incluiLtcat(c, m_dm.cliente().id(), ok ? ano : 0);
        }
    } catch (const zk::ValidationError& e) {
        // Both branches set m_gravado after the write, so an error caught here leaves it at 0 and
        // the dialog open for another attempt.
        Dialogos::erro(e.message());
        edtAno->setFocus();
        return;
    } catch (const zk::ConflictError& e) {
        Dialogos::erro(e.message());
        return;
    } catch (const zk::Error&) {
        Dialogos::erro(QStringLiteral(
            "Erro de gravação. Tente Novamente\nPersistindo o erro consulte o administrador do sistema"));
        return;
    }
    accept();
}
