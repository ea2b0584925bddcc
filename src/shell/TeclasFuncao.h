#pragma once
// Rules behind the main window's function keys and the openers' checks that
// read the database: the walk-in client (F5), the expiry of the hidden
// contract maintenance (Ctrl+F12), the coordinating physician and the company's
// contracts. TfrmPrincipal calls them and shows the messages. Reads let
// database errors through.

#include "platform/data/Connection.h"

#include <QDateTime>
#include <QString>

namespace TeclasFuncao {

struct Avulso {
    enum class Resultado { SemNome, NaoEncontrado, Encontrado };
    Resultado resultado = Resultado::SemNome;
    QString nome; // PARAMETROS_GERAIS.NOME_CLIENTE_SEM_CONTRATO
    int idCliente = 0; // its context comes from ClienteSelecionado
};
Avulso ClienteAvulso(zk::data::Connection& c);

// The hidden removal of repeated contracts ran out on 06/06/2020; it never
// asks for its password from then on.
bool RotinaExpirada(const QDateTime& agora);

// The operator's PARAMETROS.MEDICO_COORDENADOR (0 when none).
int MedicoCoordenador(zk::data::Connection& c, int idEmpresa, int idUsuario);

} // namespace TeclasFuncao
