#pragma once
// The checks of a PCMSO print, in the order the print meets them, over the
// operator's choices in the assistant (never its widgets): the registered
// standard text, the sector choice, the base year (a closed year is a
// question), the table-of-contents question, the client's programme month,
// the base-year range, the period dates and the print options. Rules only.

#include "documents/Assistente.h"

#include <QDate>
#include <QString>

#include <optional>

namespace zk::data {
class Connection;
}

namespace ChecagemPCMSO {

using zk::data::Connection;

struct Escolhas {
    int idCliente = 0;
    QString legendaCliente; // the client as the assistant shows it
    Assistente::Partes partes;
    const Assistente::Opcoes* opcoes = nullptr;
    bool setoresSelecao = false; // "Seleção" rather than "Todos"
    int setoresMarcados = 0;
    int anoBase = 0; // the chosen year
    bool anoBaseNulo = false; // the base-year panel shows "NULO"
    int ultimoAnoBase = 0; // the client's latest PCMSO base year
    QDate dataInicial, dataFinal;
    // Answers already given (Yes) to the questions below.
    bool confirmouAnoEncerrado = false;
    bool confirmouSumario = false;
};

enum class Onde { Nada, Basicas, DataInicial, DataFinal };

struct Parada {
    QString mensagem;
    QString titulo;
    Onde onde = Onde::Nada; // the page or field the assistant shows
    // A Yes/No question: Yes sets the matching confirmation and checks again.
    enum class Pergunta { Nenhuma, AnoEncerrado, Sumario } pergunta = Pergunta::Nenhuma;
};

// The first check that stops the print, or nothing when it may go on.
std::optional<Parada> verifica(Connection& c, const Escolhas& e);

} // namespace ChecagemPCMSO
