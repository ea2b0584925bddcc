#include "printing/screens/TelasEncaminhamento.h"

#include "core/Variantes.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "printing/screens/AsoExamesEntregues.h"
#include "printing/screens/RelAcuidade.h"
#include "printing/screens/RelAutorizacao.h"
#include "printing/screens/RelAutorizacaoClinico.h"
#include "printing/screens/RelPedidoExame.h"

static void carregaModelosTelas()
{
    Q_INIT_RESOURCE(impressao_telas);
}

namespace TelasEncaminhamento {

void carregaModelos()
{
    static const bool carregados = (carregaModelosTelas(), true);
    (void)carregados;
}

void registra()
{
    carregaModelos();
    Telas::registra(QStringLiteral("TfrmRelAutorizacao"), Telas::fabricaComDM<TfrmRelAutorizacao>());
    Telas::registra(QStringLiteral("TfrmRelPedidoExame"), Telas::fabricaComDM<TfrmRelPedidoExame>());
    Telas::registra(QStringLiteral("TfrmAsoExamesEntregues"), Telas::fabricaComDM<TfrmAsoExamesEntregues>());
    Telas::registra(QStringLiteral("TfrmRelAcuidade"), Telas::fabricaComDM<TfrmRelAcuidade>());
    Telas::registra(QStringLiteral("TfrmRelAutorizacaoClinico"), Telas::fabricaComDM<TfrmRelAutorizacaoClinico>());
}

QString telaDoFormulario(int formulario, const Variantes& variantes)
{
    switch (formulario) {
    case 4:
        return QStringLiteral("TfrmRelAutorizacao");
    case 9:
        return QStringLiteral("TfrmRelAutorizacaoClinico");
    case 8:
        // Elsewhere the acuity form is a template printed straight away.
        return variantes.ativa(V::V30) ? QStringLiteral("TfrmRelAcuidade") : QString();
    case 20:
        return QStringLiteral("TfrmRelPedidoExame");
    case 28:
        return QStringLiteral("TfrmAsoExamesEntregues");
    default:
        return {};
    }
}

bool abre(int formulario, const ImpressaoFicha::Contexto& ctx, const Variantes& variantes, QWidget* pai)
{
    const QString tela = telaDoFormulario(formulario, variantes);
    if (tela.isEmpty() || !Telas::registrada(tela))
        return false;
    Telas::Abertura a;
    a.prepara = [&ctx](QWidget* w) {
        if (auto* t = qobject_cast<TelaImpressaoFicha*>(w))
            t->defineContexto(ctx);
    };
    Telas::abre(tela, pai, a);
    return true;
}

} // namespace TelasEncaminhamento
