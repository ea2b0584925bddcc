#include "medical_record/screens/TelasFicha.h"

#include "core/Dialogos.h"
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

#include <memory>
#include <optional>

namespace {

// The editor is built over the record it opens; a stored record that cannot
// be opened shows why and opens no editor.
QWidget* editorDaFicha(QWidget* parent, const Chaves::AberturaFicha& a)
{
    TDMBase* dm = TDMBase::instancia();
    if (!dm)
        return nullptr;
    auto e = std::make_unique<TfrmFichaMedicaCad>(*dm, parent);
    e->defineCoordenador(a.coordenador);
    if (a.contexto && a.pedido) {
        e->abreNova(*a.contexto, *a.pedido);
    } else if (a.ficha > 0) {
        std::optional<PedidoCabecalho> cabecalho;
        if (a.cabecalho)
            cabecalho = *a.cabecalho;
        if (!Dialogos::protege([&] { e->abreExistente(a.ficha, cabecalho); }))
            return nullptr;
    }
    return e.release();
}

std::optional<int> fichaDoEditor(QWidget* w)
{
    auto* e = qobject_cast<TfrmFichaMedicaCad*>(w);
    if (!e || !e->ficha())
        return std::nullopt;
    return e->ficha()->idFicha();
}

} // namespace

void registraTelasFicha()
{
    Telas::registraTela<TfrmFichaMedicaTipo>(Chaves::FichasDoEmpregado);
    Telas::registraTela<TfrmFichaMedicaInclui>(Chaves::FichaNova);
    Telas::registra(Chaves::EditaFicha, editorDaFicha, fichaDoEditor);
    Telas::registraTela<TfrmFichaMedicaAltera>(Chaves::CabecalhoDaFicha);
    Telas::registraTela<TfrmEmpregadosMudFunc>(Chaves::MudancaRiscos);
    Telas::registraTela<TfrmEmpregadoListaChamada>(Chaves::ListaChamada);
    Telas::registra(QStringLiteral("TfrmFiltroFicha"), Telas::fabricaComDM<TfrmFiltroFicha>());
    Telas::registraTela<TfrmAudiAso>(Chaves::AudiometriaNoAso);
    Telas::registra(Chaves::DicaCalculoRetorno,
        [](QWidget* parent) -> QWidget* { return new TfrmFichaMedicaDicaCalculoRetorno(parent); });
    Telas::registraTela<TfrmEmpregadosBaixaFichaLote>(Chaves::BaixaFichasLote);
    Telas::registraTela<TfrmBaixaAutomaticaFichas>(Chaves::BaixaAutomaticaFichas);
    Telas::registra(QStringLiteral("TfrmAudiometriaCad"), Telas::fabricaComDM<TfrmAudiometriaCad>());
    Telas::registraTela<TfrmFichaAudiometria>(Chaves::FichaAudiometria);
    Telas::registraTela<TfrmDelcaracaoCienciaPerdaAuditiva>(Chaves::DeclaracaoPerdaAuditiva);
}
