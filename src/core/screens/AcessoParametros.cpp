/*
 * Asks whether to open the parameters screen on the coordinating physician's field and, on yes,
 * opens it there.
 */
#include "core/screens/AcessoParametros.h"

#include "core/Dialogos.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesAdmin.h"

namespace AcessoParametros {

const QString kCaminhoMedicoCoordenador
    = QStringLiteral("Secundário > Configuração do Sistema > Sistema (Página 1)");
const QString kRotuloMedicoCoordenador = QStringLiteral("Médico Coordenador (ASO/PCMSO)");
// Passed to the opener to pick the field; the two constants above fill the question instead.
const QString kCampoMedicoCoordenador = QStringLiteral("cbMedicoPcmso");

QString perguntaMedicoCoordenador()
{
    // Both texts go in through one arg() call, so a "%2" inside the first would not be taken for
    // the second's place.
    return QStringLiteral("O médico coordenador é escolhido em Parâmetros do Sistema, aba %1, campo \"%2\".\n\n"
                          "Deseja abrir os Parâmetros do Sistema nesse campo agora?")
        .arg(kCaminhoMedicoCoordenador, kRotuloMedicoCoordenador);
}

void ofereceMedicoCoordenador(QWidget* pai)
{
    using Dialogos::Botao;
    // Any answer other than "Sim" ends here with nothing opened.
    if (Dialogos::pergunta(QStringLiteral("Médico coordenador"), perguntaMedicoCoordenador(),
            Dialogos::Icone::Pergunta, { Botao::Sim, Botao::Nao }, Botao::Sim)
        != Botao::Sim)
        return;
    Telas::abre(Chaves::Parametros, Chaves::CampoParametros { kCampoMedicoCoordenador }, pai);
}

} // namespace AcessoParametros
