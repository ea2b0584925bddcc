#include "printing/screens/TelasEncaminhamento.h"

#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "printing/screens/RelAutorizacao.h"
#include "printing/screens/RelAutorizacaoClinico.h"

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
    Telas::registra(QStringLiteral("TfrmRelAutorizacaoClinico"), Telas::fabricaComDM<TfrmRelAutorizacaoClinico>());
}

QString telaDoFormulario(int formulario, const ImpressaoFicha::Variantes& variantes)
{
    switch (formulario) {
    case 4:
        return QStringLiteral("TfrmRelAutorizacao");
    case 9:
        return QStringLiteral("TfrmRelAutorizacaoClinico");
    default:
        (void)variantes;
        return {};
    }
}

bool abre(int formulario, const ImpressaoFicha::Contexto& ctx, const ImpressaoFicha::Variantes& variantes, QWidget* pai)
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
