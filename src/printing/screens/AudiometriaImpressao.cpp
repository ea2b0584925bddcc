/*
 * Prints a record's audiometry with its graphs: the row is found or created, the screen is opened
 * on it, and what the screen saved becomes the audiograms that are previewed. Without the row or a
 * saved screen the step ends with false.
 */
#include "printing/screens/AudiometriaImpressao.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesFicha.h"
#include "medical_record/Audiometria.h"
#include "printing/VariaveisAudiometria.h"
#include "printing/screens/HostFicha.h"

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
            // Reset before rethrowing, because protege handles the error outside this lambda,
            // before the reset below is reached.
            Geral::Aguarde(QString());
            throw;
        }
    });
    Geral::Aguarde(QString());
    if (!ok)
        return false;

    const Audiometria::Chave* linha = &*chave;
    const auto gravado = Telas::abre(Chaves::AudiometriaDaFicha, linha, pai);
    // Two levels are tested: that the screen gave an answer, and that the answer holds saved data.
    if (!gravado || !*gravado)
        return false;
    Dialogos::protege([&] { preparaAudiogramas(c, *chave, **gravado, ctx); });
    return Host::instancia().imprime(modeloAudiogramas(), &ctx, kTituloAudiogramas, false);
}

} // namespace ImpressaoFicha
