#pragma once
// The import of another client's PCMSO formatting: the groups of the origin
// client's last base year (of its active sectors) replace the destination's
// groups of the year shown, in one transaction. Sectors and functions are
// matched by description (SetorFuncaoPorDescricao) and created when missing
// (a new sector ready to print), and every destination sector takes the
// origin sector's eSocial workplace; exam lines go to the exam type their
// description names (created when missing); risk agents are shared by all
// clients. Imported groups take the destination year and its period.

#include "core/Progresso.h"
#include "pcmso/ContextoEscopo.h"
#include "platform/data/Connection.h"

#include <QString>

namespace ImportaPCMSOCliente {

inline const QString kIguais = QStringLiteral("Clientes Origem/Destino iguais.");
inline const QString kSemOrigem = QStringLiteral("Não foi selecionado o cliente origem para importação do PCMSO.");
inline const QString kSemPCMSO = QStringLiteral("Não existe PCMSO cadastrado no cliente Origem.");
inline const QString kSemGrupos
    = QStringLiteral("O último ano base do PCMSO do cliente Origem não possui formatações a importar.");
inline const QString kAnoFechado
    = QStringLiteral("O ano base do PCMSO destino está encerrado e não pode receber a importação.");

struct Resultado {
    int grupos = 0;
    int setoresCriados = 0;
    int funcoesCriadas = 0;
};

// Checks first, before anything is deleted: origin chosen and other than the
// destination, the destination year editable, an origin base year with
// groups (zk::ValidationError with the texts above). Then deletes the destination's groups of
// `destino.anoBase` and imports, in one transaction (rolled back whole on a
// failure, which is thrown).
Resultado importa(
    zk::data::Connection& c, int idOrigem, const ContextoEscopo& destino, const zk::Progresso& progresso = {});

} // namespace ImportaPCMSOCliente
