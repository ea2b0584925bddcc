#include "printing/screens/AudiometriaImpressao.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Telas.h"
#include "medical_record/Audiometria.h"
#include "medical_record/screens/AudiometriaCad.h"
#include "printing/VariaveisAudiometria.h"
#include "printing/screens/HostFicha.h"

#include <QMetaObject>

#include <optional>

namespace ImpressaoFicha {

bool imprimeAudiometriaComGraficos(TDMBase& dm, QWidget* pai, Contexto& ctx)
{
    if (!temTelaAudiometria())
        return false;
    auto& c = dm.dbTolvane();
    std::optional<Audiometria::Chave> chave;
    Geral::Aguarde(QStringLiteral("Processando..."));
    const bool ok = Dialogos::protege([&] {
        try {
            chave = Audiometria::garanteLinha(c, Audiometria::chaveDaFicha(c, ctx.idFicha));
        } catch (...) {
            Geral::Aguarde(QString());
            throw;
        }
    });
    Geral::Aguarde(QString());
    if (!ok)
        return false;

    std::optional<Audiometria::Exame> gravado;
    Telas::Abertura a;
    a.prepara = [&](QWidget* w) {
        auto* t = qobject_cast<TfrmAudiometriaCad*>(w);
        if (t && !t->abre(*chave))
            QMetaObject::invokeMethod(t, "reject", Qt::QueuedConnection);
    };
    a.lido = [&](QWidget* w) {
        if (auto* t = qobject_cast<TfrmAudiometriaCad*>(w); t && t->gravado())
            gravado = t->exame();
    };
    Telas::abre(QStringLiteral("TfrmAudiometriaCad"), pai, a);
    if (!gravado)
        return false;
    Dialogos::protege([&] { preparaAudiogramas(c, *chave, *gravado, ctx); });
    return Host::instancia().imprime(modeloAudiogramas(), &ctx, kTituloAudiogramas, false);
}

} // namespace ImpressaoFicha
