/*
 * Stores in the test database the rows a PCMSO print reads and prepares the request that goes with
 * them, so that tests only state what differs. SetUp writes the clinic, the coordinator, the
 * parameters naming that coordinator and the client, then fills the request with the new client's
 * key. The request points at the fixture's option object, so boxes ticked after SetUp still count
 * when a test prints. Changes to the client's row also belong after SetUp, because they need its
 * key.
 */
#pragma once
// A small PCMSO client: the clinic, its parameters, a coordinator and two
// examiners, the client with its address, activity code and PCMSO row, as
// the cadastres write them.
#include "documents/Sumario.h"
#include "documents/VariaveisPCMSO.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

namespace modelopcmso {

namespace Sql = zk::data::Sql;

// Table-of-contents lines as "item.sub title / sub-title pPAGE", one a line.
inline QString linhas(const QVector<Sumario::Linha>& ls)
{
    // A section without sub-items shows sub-item 0 and an empty sub-title, as in "2.0 Controle de
    // Revisões /  p6" with two spaces before the page. No newline follows the last line.
    QStringList out;
    for (const Sumario::Linha& l : ls)
        out << QStringLiteral("%1.%2 %3 / %4 p%5")
                   .arg(l.item)
                   .arg(l.subItem)
                   .arg(l.tituloItem, l.tituloSubItem)
                   .arg(l.pagina);
    return out.join(u'\n');
}

class Fixture : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Sql::exec(db(),
            QStringLiteral(
                "UPDATE OR INSERT INTO CLINICA (ID_EMPRESA, RAZAO_SOCIAL, CNPJ_CPF, ENDERECO, BAIRRO, CIDADE, "
                "ESTADO, TELEFONE, E_MAIL) VALUES (1, 'CLINICA SAUDE', '11222333000181', 'RUA UM, 10', "
                "'CENTRO', 3376, 'SP', '1933334444', 'contato@clinica.com.br') MATCHING (ID_EMPRESA)"));
        // The key 701 is the one the PARAMETROS row below names as coordinator.
        medico(701,
            { { "NOME", "DRA. ANA COORDENA" }, { "CRM", "12345" }, { "NIT", "1.234.567" }, { "REG_MTB", "MTB-9" },
                { "TITULO_MOSTRAR_ASO", "Coordenadora" }, { "RESPREG_UFOC", "SP" }, { "RESPREG_NROC", " 12345 " } });
        Sql::exec(db(),
            QStringLiteral(
                "UPDATE OR INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO, MEDICO_COORDENADOR) "
                "VALUES (1, 1, 0, 701) MATCHING (ID_PARAMETRO)"));
        cli = zktest::makeClient(db(),
            { { "RAZAO_SOCIAL", "METALURGICA ACME LTDA" }, { "ENDERECO", "AV BRASIL, 500" }, { "BAIRRO", "JARDIM" },
                { "CIDADE", 3830 }, { "ESTADO", "sp" }, { "CEP", "01310100" }, { "CNPJ_CPF", "11444777000161" },
                { "CNAE", "0111301" }, { "TIPO_MEDICO_COORDENADOR", "P" }, { "NIT", "999" },
                { "RESPONSAVEL", "JOSE DONO" } });
        pedido.idCliente = cli;
        pedido.anoBase = 2024;
        // A pointer, not a copy: a test may tick boxes later or point to another object, which
        // must then live until the print is done.
        pedido.opcoes = &opcoes;
        pedido.dataIni = QDate(2024, 3, 1);
        pedido.dataFim = QDate(2025, 2, 28);
        pedido.dataInicial = QDate(2024, 3, 1);
        pedido.dataVencimento = QDate(2025, 2, 28);
        // A fixed day keeps the printed text independent of when the tests run.
        pedido.hoje = QDate(2024, 3, 5);
    }

    // Builds the column list, the markers and the parameters side by side, so each added column
    // has its marker and value. TIPO is "M" unless the caller gives another.
    void medico(int id, const zktest::Campos& campos)
    {
        QStringList cols { QStringLiteral("ID_MEDICO"), QStringLiteral("TIPO") },
            marcas { QStringLiteral(":ID"), QStringLiteral(":TIPO") };
        zk::data::Params p { { QStringLiteral("ID"), id }, { QStringLiteral("TIPO"), QStringLiteral("M") } };
        for (auto it = campos.begin(); it != campos.end(); ++it) {
            // TIPO is already among the columns; only its value is replaced, because naming the
            // column twice would make the INSERT fail.
            if (it.key() == u"TIPO") {
                p.insert(QStringLiteral("TIPO"), it.value());
                continue;
            }
            cols << it.key();
            marcas << u':' + it.key();
            p.insert(it.key(), it.value());
        }
        Sql::exec(db(),
            QStringLiteral("INSERT INTO MEDICO (%1) VALUES (%2)")
                .arg(cols.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
            p);
    }

    // Changes one column of the fixture's client. A column name cannot be a bound parameter, so it
    // goes into the SQL text, while the value is bound.
    void cliente(const QString& coluna, const QVariant& valor)
    {
        // Column names come from the tests' own fixed texts.
        Sql::exec(db(), QStringLiteral("UPDATE CLIENTE SET %1 = :V WHERE ID_CLIENTE = :C").arg(coluna),
            { { QStringLiteral("V"), valor }, { QStringLiteral("C"), cli } });
    }

    int cli = 0;
    Assistente::Opcoes opcoes;
    ModeloPCMSO::Pedido pedido;
};

} // namespace modelopcmso
