#pragma once
// The typed keys of the medical record's screens (medical_record registers
// them). Declared in core so that the employee registry below opens them.

#include "core/CondicoesFicha.h"
#include "core/screens/Telas.h"

#include <memory>

namespace Audiometria {
struct Chave;
struct Exame;
}
namespace NovaFicha {
struct Contexto;
struct Pedido;
}
struct PedidoCabecalho;
#include <QString>

namespace Chaves {

// The records (A.S.O.) of employee `codigo` in the selected client.
inline const Telas::Chave<int, Telas::Nada> FichasDoEmpregado { "TfrmFichaMedicaTipo" };
// A new record of employee `empregado`; `convenio` is the agreement of the
// record the list stood on (ID_CONVENIO, 0 none), which the dialog proposes.
struct AberturaFichaNova {
    AberturaFichaNova(int empregado = 0, int convenio = 0)
        : empregado(empregado)
        , convenio(convenio)
    {
    }
    int empregado = 0;
    int convenio = 0;
};
inline const Telas::Chave<AberturaFichaNova, Telas::Nada> FichaNova { "TfrmFichaMedicaInclui" };
// The change of occupational risks of employee `codigo`; Nada once confirmed.
inline const Telas::Chave<int, Telas::Nada> MudancaRiscos { "TfrmEmpregadosMudFunc" };

// What the record editor opens: the new record `contexto` and `pedido`
// describe (created in one transaction before the editor shows; a failure
// is thrown to the caller), or the stored record `ficha`, with the header
// change `cabecalho` when the header dialog asked one. `coordenador` is the
// PCMSO coordinator the opening screen chose, which the save records. The
// pointers belong to the caller and live while the editor is open.
struct AberturaFicha {
    int ficha = 0;
    int coordenador = 0;
    const PedidoCabecalho* cabecalho = nullptr;
    const NovaFicha::Contexto* contexto = nullptr;
    const NovaFicha::Pedido* pedido = nullptr;
};
// The record editor; it gives back the record it had open.
inline const Telas::Chave<AberturaFicha, int> EditaFicha { "TfrmFichaMedicaCad" };
// The header change of record `ficha`; Nada once saved.
inline const Telas::Chave<int, Telas::Nada> CabecalhoDaFicha { "TfrmFichaMedicaAltera" };

// The audiometry on row `chave` of a record's AUDIOMETRIA (the caller's,
// alive while the screen is open; null: no row yet); it gives back the exam
// as saved, nothing when it closed without saving.
inline const Telas::Chave<const Audiometria::Chave*, std::shared_ptr<const Audiometria::Exame>> AudiometriaDaFicha {
    "TfrmAudiometriaCad"
};

// Screens that take nothing and give nothing back.
inline const Telas::ChaveSimples ListaChamada { "TfrmEmpregadoListaChamada" };
inline const Telas::ChaveSimples AudiometriaNoAso { "TfrmAudiAso" };
inline const Telas::ChaveSimples DicaCalculoRetorno { "TfrmFichaMedicaDicaCalculoRetorno" };
inline const Telas::ChaveSimples BaixaFichasLote { "TfrmEmpregadosBaixaFichaLote" };
inline const Telas::ChaveSimples BaixaAutomaticaFichas { "TfrmBaixaAutomaticaFichas" };
inline const Telas::ChaveSimples FichaAudiometria { "TfrmFichaAudiometria" };
inline const Telas::ChaveSimples DeclaracaoPerdaAuditiva { "TfrmDelcaracaoCienciaPerdaAuditiva" };

// The filter of the records' texts: its conditions and their summary.
struct FiltroDaFicha {
    CondicoesFicha::Conjunto condicoes;
    QString resumo;
};
// The records' text filter; what it holds once closed.
inline const Telas::Chave<Telas::Nada, FiltroDaFicha> FiltroFicha { "TfrmFiltroFicha" };

} // namespace Chaves
