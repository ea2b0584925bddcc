#pragma once
// Shows the record save's messages through the dialog service, in the order
// the save gave them.

#include "core/Dialogos.h"
#include "medical_record/GravacaoFicha.h"

namespace GravacaoFicha {

inline void mostraMensagens(const Resultado& r)
{
    for (const Mensagem& m : r.mensagens) {
        if (m.erro)
            Dialogos::erro(m.texto);
        else
            Dialogos::mensagem(m.titulo, m.texto, Dialogos::Icone::Aviso);
    }
}

} // namespace GravacaoFicha
