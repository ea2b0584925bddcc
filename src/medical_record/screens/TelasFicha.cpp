#include "medical_record/screens/TelasFicha.h"

#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesFicha.h"
#include "medical_record/screens/AudiAso.h"
#include "medical_record/screens/AudiometriaCad.h"
#include "medical_record/screens/AudiometriaTelas.h"
#include "medical_record/screens/BaixaFichasTelas.h"
#include "medical_record/screens/DicaCalculoRetorno.h"
#include "medical_record/screens/EmpregadoListaChamada.h"
#include "medical_record/screens/EmpregadosMudFunc.h"
#include "medical_record/screens/FichaMedicaAltera.h"
#include "medical_record/screens/FichaMedicaCad.h"
#include "medical_record/screens/FichaMedicaInclui.h"
#include "medical_record/screens/FichaMedicaTipo.h"
#include "medical_record/screens/FiltroFichaDialogo.h"

void registraTelasFicha()
{
    Telas::registraTela<TfrmFichaMedicaTipo>(Chaves::FichasDoEmpregado);
    Telas::registraTela<TfrmFichaMedicaInclui>(Chaves::FichaNova);
    Telas::registra(QStringLiteral("TfrmFichaMedicaCad"), Telas::fabricaComDM<TfrmFichaMedicaCad>());
    Telas::registra(QStringLiteral("TfrmFichaMedicaAltera"), Telas::fabricaComDM<TfrmFichaMedicaAltera>());
    Telas::registraTela<TfrmEmpregadosMudFunc>(Chaves::MudancaRiscos);
    Telas::registra(QStringLiteral("TfrmEmpregadoListaChamada"), Telas::fabricaComDM<TfrmEmpregadoListaChamada>());
    Telas::registraTela<TfrmFiltroFicha>(Chaves::FiltroFicha);
    Telas::registra(QStringLiteral("TfrmAudiAso"), Telas::fabricaComDM<TfrmAudiAso>());
    Telas::registra(QStringLiteral("TfrmFichaMedicaDicaCalculoRetorno"),
        [](QWidget* parent) -> QWidget* { return new TfrmFichaMedicaDicaCalculoRetorno(parent); });
    Telas::registra(
        QStringLiteral("TfrmEmpregadosBaixaFichaLote"), Telas::fabricaComDM<TfrmEmpregadosBaixaFichaLote>());
    Telas::registra(QStringLiteral("TfrmBaixaAutomaticaFichas"), Telas::fabricaComDM<TfrmBaixaAutomaticaFichas>());
    Telas::registra(QStringLiteral("TfrmAudiometriaCad"), Telas::fabricaComDM<TfrmAudiometriaCad>());
    Telas::registra(QStringLiteral("TfrmFichaAudiometria"), Telas::fabricaComDM<TfrmFichaAudiometria>());
    Telas::registra(QStringLiteral("TfrmDelcaracaoCienciaPerdaAuditiva"),
        Telas::fabricaComDM<TfrmDelcaracaoCienciaPerdaAuditiva>());
}
