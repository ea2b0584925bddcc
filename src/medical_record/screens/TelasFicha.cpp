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

// The audiometry screen opens on its row; a row that cannot be read shows
// why and opens no screen.
QWidget* audiometria(QWidget* parent, const Audiometria::Chave* const& chave)
{
    TDMBase* dm = TDMBase::instancia();
    if (!dm)
        return nullptr;
    auto t = std::make_unique<TfrmAudiometriaCad>(*dm, parent);
    if (chave && !t->abre(*chave))
        return nullptr;
    return t.release();
}

std::optional<std::shared_ptr<const Audiometria::Exame>> audiometriaGravada(QWidget* w)
{
    auto* t = qobject_cast<TfrmAudiometriaCad*>(w);
    if (!t || !t->gravado())
        return std::nullopt;
    return std::make_shared<const Audiometria::Exame>(t->exame());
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
    Telas::registraTela<TfrmFiltroFicha>(Chaves::FiltroFicha);
    Telas::registraTela<TfrmAudiAso>(Chaves::AudiometriaNoAso);
    Telas::registra(Chaves::DicaCalculoRetorno,
        [](QWidget* parent) -> QWidget* { return new TfrmFichaMedicaDicaCalculoRetorno(parent); });
    Telas::registraTela<TfrmEmpregadosBaixaFichaLote>(Chaves::BaixaFichasLote);
    Telas::registraTela<TfrmBaixaAutomaticaFichas>(Chaves::BaixaAutomaticaFichas);
    Telas::registra(Chaves::AudiometriaDaFicha, audiometria, audiometriaGravada);
    Telas::registraTela<TfrmFichaAudiometria>(Chaves::FichaAudiometria);
    Telas::registraTela<TfrmDelcaracaoCienciaPerdaAuditiva>(Chaves::DeclaracaoPerdaAuditiva);
}
