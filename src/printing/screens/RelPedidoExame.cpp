#include "printing/screens/RelPedidoExame.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"
#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Geral2Imagens.h"
#include "platform/report/view/PreviewView.h"
#include "printing/AutorizacaoExames.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ImpressaoFicha;

TfrmRelPedidoExame::TfrmRelPedidoExame(TDMBase& dm, QWidget* parent)
    : TelaImpressaoFicha(dm, parent)
{
    setObjectName(QStringLiteral("frmRelPedidoExame"));
    setWindowTitle(QStringLiteral("Pedido de Exames"));
    auto* v = new QVBoxLayout(this);
    rgAgrupar = new QGroupBox(QStringLiteral("Agrupamento"), this);
    rgAgrupar->setObjectName(QStringLiteral("rgAgrupar"));
    auto* g = new QVBoxLayout(rgAgrupar);
    grupoAgrupar = opcoes(rgAgrupar, g,
        { QStringLiteral("Não agrupar"), QStringLiteral("Agrupar por Convênio"),
            QStringLiteral("Agrupar por Categoria") },
        QStringLiteral("rbAgrupar"));
    v->addWidget(rgAgrupar);
    bbConfirma = botao("bbConfirma", QStringLiteral("&Confirma"));
    bbFechar = botao("bbFechar", QStringLiteral("&Fechar"));
    linhaBotoes(v, { bbConfirma }, bbFechar);
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmRelPedidoExame::confirma);
    connect(bbFechar, &QPushButton::clicked, this, &QDialog::reject);
    Geral::CriaFundo(this);
}

AgrupamentoPedido TfrmRelPedidoExame::agrupamento() const
{
    return static_cast<AgrupamentoPedido>(std::max(0, grupoAgrupar->checkedId()));
}

void TfrmRelPedidoExame::defineAgrupamento(AgrupamentoPedido a)
{
    grupoAgrupar->button(static_cast<int>(a))->setChecked(true);
}

zk::report::PreparedReport TfrmRelPedidoExame::monta(AgrupamentoPedido a) const
{
    const Contexto* ctx = &fichaGravada();
    auto& c = m_dm.dbTolvane();
    const QVector<ExamePedido> exames = examesPedido(c, *ctx);
    const QVector<Linha> linhas = montaPedido(*ctx, exames, a, hoje(), m_dm.Cliente_Avulso_Particular);
    zk::report::Template t = zk::report::Template::load(modeloPedido(a));
    zk::report::ReportData d;
    const auto tabela = tabelaLinhas(camposPedido(), linhas);
    d.addDataSet(a == AgrupamentoPedido::Convenio ? QStringLiteral("frdsPedidoConvenios")
            : a == AgrupamentoPedido::Categoria   ? QStringLiteral("frdsPedidoCategoria")
                                                  : QStringLiteral("frdsPedidoExame"),
        tabela);
    // The exam lists of the groups, by description.
    auto lista = std::make_shared<zk::report::MemoryTable>(
        QStringList { QStringLiteral("TipoExame"), QStringLiteral("NomeConvenio"), QStringLiteral("Categoria") });
    for (const Linha& l : montaPedido(*ctx, exames, AgrupamentoPedido::Nenhum, hoje(), QString()))
        lista->appendRow({ l.value(QStringLiteral("TipoExame")), l.value(QStringLiteral("NomeConvenio")),
            l.value(QStringLiteral("Categoria")) });
    d.addDataSet(QStringLiteral("frdsExames"), lista);
    const CabecalhoClinica h = cabecalhoClinica(c, *ctx);
    const QString telefone = texto(ctx->empregado, QStringLiteral("TELEFONE"));
    d.resolver = [h, telefone](const QString& nome) -> std::optional<QVariant> {
        if (nome == QLatin1String("Nome_Empresa"))
            return QVariant(h.nomeEmpresa);
        if (nome == QLatin1String("Endereco"))
            return QVariant(h.endereco);
        if (nome == QLatin1String("CEP_Cidade_Estado"))
            return QVariant(h.cepCidadeEstado);
        if (nome == QLatin1String("Telefone_Paciente"))
            return QVariant(telefone);
        return std::nullopt;
    };
    const bool mostraLogo = inteiro(ctx->parametros, QStringLiteral("MOSTRAR_LOGOTIPO_NO_ASO")) == 1;
    const QImage logotipo = mostraLogo ? Geral2::ShowJPG(ctx->logotipoClinica) : QImage();
    d.beforeObject = [logotipo](zk::report::ObjectEvent& ev) {
        if (ev.object.name.startsWith(QLatin1String("Logotipo")))
            ev.object.picture = logotipo;
    };
    datadoNaImpressao(d);
    return zk::report::build(t, d);
}

bool TfrmRelPedidoExame::confirma()
{
    if (semFicha())
        return false;
    bool ok = false;
    const AgrupamentoPedido a = agrupamento();
    Dialogos::protege([&] { ok = zk::report::showPreview(monta(a), tituloPedido(a)); });
    return ok;
}
