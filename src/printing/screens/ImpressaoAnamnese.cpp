/*
 * Has the rules prepare the employees' records as one form and returns whether the shared preview
 * showed it.
 */
#include "printing/screens/ImpressaoAnamnese.h"

#include "printing/RelatoriosFormularios.h"
#include "printing/screens/FormulariosTelas.h"

namespace ImpressaoAnamnese {

bool imprime(const FormulariosAvulsos::Clinica& clinica, const QVector<Anamnese::Impressao>& impressoes)
{
    FormulariosAvulsos::Preparado p = FormulariosAvulsos::anamnese(clinica, impressoes);
    return FormulariosTelas::mostra(p, kTitulo);
}

} // namespace ImpressaoAnamnese
