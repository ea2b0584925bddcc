#pragma once
// The setting of the record-save tests: the operator ANA (731), the
// coordinating physician DR COORDENA (921) and the examiner DRA EXAMINA (922)
// with their council registration, the coordinated client CONSTRUTORA ALFA
// with its sector PRODUCAO and function OPERADOR, the exam type AUDIOMETRIA
// (AUD), and the data module as the editor has it for that client.

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "medical_record/GravacaoFicha.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"

namespace zktest::gravacao {

// Shows the save's messages as the editor does, for the dialog double to
// record.
inline void mostra(const GravacaoFicha::Resultado& r)
{
    for (const GravacaoFicha::Mensagem& m : r.mensagens) {
        if (m.erro)
            Dialogos::erro(m.texto);
        else
            Dialogos::mensagem(m.titulo, m.texto, Dialogos::Icone::Aviso);
    }
}

struct Cenario {
    int cliente = 0;
    int setor = 0;
    int funcao = 0;
};

inline Cenario cria(zk::data::Connection& c)
{
    namespace Sql = zk::data::Sql;
    Sql::exec(c, QStringLiteral("INSERT INTO OPERADORES (ID_USUARIO, ID_EMPRESA, NOME) VALUES (731, 1, 'ANA')"));
    Sql::exec(c,
        QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, RESPREG_IDEOC, RESPREG_NROC, RESPREG_UFOC) "
                       "VALUES (921, 'DR COORDENA', 'M', '1', '1234', 'SP')"));
    Sql::exec(c,
        QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, RESPREG_IDEOC, RESPREG_NROC, RESPREG_UFOC) "
                       "VALUES (922, 'DRA EXAMINA', 'M', '1', '4321', 'SP')"));
    Cenario k;
    k.cliente = makeClient(
        c, { { "RAZAO_SOCIAL", "CONSTRUTORA ALFA" }, { "COORDENACAO_TIPO", 1 }, { "ID_MEDICO_COORDENADOR", 921 } });
    k.setor = makeSector(c, k.cliente, { { "DESCRICAO", "PRODUCAO" } });
    k.funcao = makeFunction(c, k.cliente, { { "DESCRICAO", "OPERADOR" } });
    Sql::exec(c,
        QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS, "
                       "CODIGO_ESOCIAL_TABELA_27) VALUES (1, 'COMPLEMENT', 'AUD', 'AUDIOMETRIA', '', '0281')"));
    return k;
}

inline void preparaDm(TDMBase& dm, int cliente)
{
    zktest::ajustaSessao(dm, [&](Sessao& s) {
        s.IdEmpresaSel = 1;
        s.IdUsuarioSel = 731;
        s.IdUsuarioNome = QStringLiteral("ANA");
    });
    dm.cliente().seleciona(cliente);
}

} // namespace zktest::gravacao
