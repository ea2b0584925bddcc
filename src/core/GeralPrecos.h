#pragma once
// The exam price rules: the price of one record's clinical exam and of one
// complementary exam, from the exam catalogue, the client's contract, the
// one-off client price table, the values stored on the record and three
// switches of the global parameter row (whether a record is the walk-in
// client's is decided by the record's own client, never by the client
// selected in the program: the clinical exam's value altered by hand is the
// record's VALOR_EXAME_CLINICO, a complementary exam's the record's
// AVULSO_VALORES row of that exam); the contract check of a typed
// clinical value and the client's lives. The record screens, the ASO
// printouts, the billing run and the receipts call them. They only read.
//
// `CalculoPreco` is made for one run (a billing run, one screen's pricing)
// and keeps, for its whole life, the parameter switches and every contract,
// catalogue, walk-in client and one-off price row it has read: a run that
// must see edits made meanwhile makes a new one. From its second record on,
// a run reads the records (FICHA_MEDICA) by blocks of consecutive ID_FICHA
// and keeps them too, so a run that walks the records in order reads one
// block per 128 of them. A run that has the records' fields at hand passes
// them in (`DadosFicha`) and so reads no record per exam. The free
// functions price one exam each with a fresh object. Where several contracts
// match, the lowest ID_CONTRATO decides. Database errors propagate as
// zk::DbError.

#include "core/Moeda.h"
#include "platform/data/Connection.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

class QSqlQuery;
class Sessao;

namespace Geral {

enum class ModoPreco { Venda, Custo };

// Catalogue code and contract tag of a record's one-character exam type
// ("R" -> "EXA" and "REP"); both empty for an unknown type.
struct CodigosTipoExame {
    QString catalogo;
    QString contrato;
};
CodigosTipoExame CodigosDoTipoExame(const QString& tipoExame);

class CalculoPreco {
public:
    // The run-time state the rules read.
    struct Estado {
        int idEmpresa = 0; // Sessao::IdEmpresaSel
        // the selected client's name; the prices no longer read it (they
        // decide by the record's client), kept for the callers that fill it.
        QString razaoSocialClienteSel;
        QString clienteAvulsoParticular;  // TDMBase::Cliente_Avulso_Particular
    };

    // The fields of one FICHA_MEDICA row the prices read, for a caller that
    // has already read the record (same ID_FICHA, client, employee and, for
    // the clinical exam, exam type); a default one stands for no record.
    struct DadosFicha {
        Moeda valorExameClinico;            // VALOR_EXAME_CLINICO; null reads as zero
        std::optional<int> idClienteAvulso; // ID_CLIENTE_AVULSO; nullopt when null
    };

    CalculoPreco(zk::data::Connection& c, const Estado& estado);
    // The session's company; `clienteAvulsoParticular` is the walk-in
    // client's name (TDMBase::Cliente_Avulso_Particular).
    CalculoPreco(const Sessao& s, const QString& clienteAvulsoParticular);
    ~CalculoPreco();
    CalculoPreco(const CalculoPreco&) = delete;
    CalculoPreco& operator=(const CalculoPreco&) = delete;

    // `tabela` "FICHA_MEDICA" makes a per-type contract service count with
    // its VALOR_FIXO, any other text with its VLR_TOTAL.
    Moeda clinico(int idCliente, int idEmpregado, int idFicha, const QString& tipoExame, ModoPreco modo,
                  const QString& tabela = QStringLiteral("FICHA_MEDICA"));
    // Sale price; note the order: employee first, client second.
    Moeda complementar(int idEmpregado, int idCliente, int idFicha, const QString& codigoExame);
    // The same prices from the record's fields instead of a read of it.
    Moeda clinico(int idCliente, int idEmpregado, int idFicha, const QString& tipoExame, ModoPreco modo,
                  const DadosFicha& ficha, const QString& tabela = QStringLiteral("FICHA_MEDICA"));
    Moeda complementar(int idEmpregado, int idCliente, int idFicha, const QString& codigoExame,
                       const DadosFicha& ficha);
    Moeda baseComplementar(const QString& codigoExame);
    // The item `codigo` of service `servico` in the client's first contract
    // with that service (lowest ID_CONTRATO); nothing without such a
    // contract or item. No catalogue or one-off price stands in for it.
    std::optional<Moeda> itemContrato(int idCliente, const QString& servico, const QString& codigo);

private:
    struct Servico {
        int idContrato = 0; // 0: the client has no contract with the service
        Moeda valorFixo;
        Moeda valorTotal;
    };
    const Servico& servico(int idCliente, const QString& codigoServico);
    std::optional<Moeda> item(int idContrato, const QString& servico, const QString& codigo);
    Moeda calculaClinico(int idCliente, int idEmpregado, int idFicha, const QString& tipoExame, ModoPreco modo,
                         const DadosFicha* ficha, const QString& tabela);
    Moeda contratoComplementar(int idCliente, const QString& codigoExame);
    std::optional<DadosFicha> leFicha(int idCliente, int idEmpregado, int idFicha, const QString& tipoExame);
    std::optional<DadosFicha> leFichaSo(int idCliente, int idEmpregado, int idFicha, const QString& tipoExame);
    void leFichas(qint64 de, qint64 ate);
    std::optional<Moeda> tabelaAvulso(int idClienteAvulso, const QString& exame);
    bool clienteEhAvulso(int idCliente);
    const QHash<QString, Moeda>& valoresAlterados(int idCliente, int idEmpregado, int idFicha);
    Moeda alteradoPorExame(int idCliente, int idEmpregado, int idFicha, const QString& codigoExame, Moeda v);

    zk::data::Connection& m_c;
    Estado m_estado;
    int m_infoZero = 0;
    int m_considerarFicha = 0;
    int m_avulsoCadastrado = 0;
    // A key of the rows kept: a number and up to two codes.
    struct Chave {
        int numero = 0;
        QString a;
        QString b;
        bool operator==(const Chave&) const = default;
        friend size_t qHash(const Chave& k, size_t seed = 0) { return qHashMulti(seed, k.numero, k.a, k.b); }
    };
    QHash<Chave, Servico> m_servicos; // client, service
    QHash<Chave, std::optional<Moeda>> m_itens; // contract, service, code
    QHash<QString, std::pair<Moeda, Moeda>> m_catalogoTipo; // any service, by code
    QHash<QString, std::pair<Moeda, Moeda>> m_catalogoComplementar; // COMPLEMENT, by code
    QHash<int, bool> m_avulso;
    QHash<Chave, std::optional<Moeda>> m_tabelaAvulso; // one-off client, exam
    QHash<Chave, QHash<QString, Moeda>> m_valoresAlterados; // record, client, employee
    QHash<QString, CodigosTipoExame> m_codigos; // by exam type
    // A record read by block: its keys as stored (null ones as nullopt).
    struct FichaLida {
        std::optional<int> idCliente;
        std::optional<int> idEmpregado;
        std::optional<QString> tipoExame;
        DadosFicha dados;
    };
    QHash<int, FichaLida> m_fichas; // by ID_FICHA, the blocks read so far
    QSet<qint64> m_blocosLidos;
    int m_fichasLidas = 0;
    std::unique_ptr<QSqlQuery> m_qFicha; // prepared once per run
    std::unique_ptr<QSqlQuery> m_qFichas; // the same, for a block
};

// One CalculoPreco's price on the session's company, `avulso` the walk-in
// client's name (TDMBase::Cliente_Avulso_Particular).
Moeda Retorna_Valor_Exame_Clinico(const Sessao& s, const QString& avulso, int idCliente, int idEmpregado, int idFicha,
    const QString& tipoExame, ModoPreco modo, const QString& tabela = QStringLiteral("FICHA_MEDICA"));
Moeda Retorna_Valor_Exame_Complementar(
    const Sessao& s, const QString& avulso, int idEmpregado, int idCliente, int idFicha, const QString& codigoExame);
Moeda Retorna_Valor_Base_Exame_Complementar(const Sessao& s, const QString& codigoExame);

// The message that a typed clinical value breaks the client's contract, or
// nothing when it agrees (or the client has no contract).
std::optional<QString> MensagemValorExame(zk::data::Connection& c, int idEmpresa, int idCliente, Moeda valor,
                                          int vidas);

// Active employees (DEMITIDO null) of the client.
int ProcessaQtdVidas(zk::data::Connection& c, int idCliente);

} // namespace Geral

namespace Geral2 {
// The selected client is the walk-in client (names compared trimmed).
bool IsSelAvulso(const QString& razaoSocialClienteSel, const QString& clienteAvulsoParticular);
} // namespace Geral2
