#pragma once
// Filling an LTCAT from what the clinic keeps for the client: the functions
// of the latest PCMSO scope with their working hours, place and agents, and
// the agents, EPI and EPC of the latest PGR revision; and the removal of the
// functions the latest PCMSO no longer lists. Everything goes into the LTCAT
// selected in the editor.

#include <QByteArray>
#include <QString>

#include <optional>

namespace zk::data {
class Connection;
}

namespace ImportacaoLtcat {

// The client's working hours as the LTCAT keeps them: the plain text of the
// stored rich text (a text that is not RTF as it stands), cut to 250.
QString jornada(const QByteArray& armazenada);

// The CA number of a PGR text: its digits, when they form a number an
// integer column holds; nullopt otherwise (no digit, or too many).
std::optional<int> numeroCA(const QString& texto);

struct Resultado {
    int funcoes = 0; // function rows inserted or rewritten
    int agentes = 0; // agent rows inserted (scope and PGR)
    int equipamentos = 0; // EPI and EPC rows inserted
    bool falhou = false;
    QString mensagem; // the text to show: success or failure
};

// The import button: refuses an LTCAT of 0 ("Não existe um LTCAT cadastrado.
// Importação impossível !!!"). The scope part commits function by function
// and agent by agent; the PGR part is one transaction.
Resultado importa(zk::data::Connection& c, int idEmpresa, int idCliente, int idLtcat);

// Removes, with all their rows, the functions of the LTCAT that no scope
// group of the latest PCMSO lists under the same sector. Returns how many.
int eliminaFuncoesAusentes(zk::data::Connection& c, int idCliente, int idLtcat);

} // namespace ImportacaoLtcat
