/*
 * Prices clinical and complementary exams by letting sources override one another: catalogue
 * first, then the client's contract, then a one-off client's table or a value kept for the record.
 * CalculoPreco carries that sequence and remembers what it looks up, misses included, so a run
 * over many exams should share one object, while a change saved in the meantime may not reach an
 * object that has already read the old value. The free price functions build an object per call
 * and forget it afterwards. The remaining functions stand apart from that calculation: they check
 * a charged value against the contract's quantity rules, count employees and recognise the walk-in
 * client by name.
 */
#include "core/GeralPrecos.h"

#include "core/ColunasParametrosGerais.h"
#include "core/GeralLookups.h"
#include "core/ISO_8859.h"
#include "core/ServicosSql.h"
#include "core/Sessao.h"
#include "platform/common/Error.h"

#include <QSqlError>
#include <QSqlQuery>

namespace Sql = zk::data::Sql;
using namespace Geral::servicos;

namespace Geral {

namespace {

const QString kComplement = QStringLiteral("COMPLEMENT");
const QString kPcmso = QStringLiteral("PCMSO");

// Services that price their exam type alone, in the order they are tested.
const QStringList kServicosPorTipo = {QStringLiteral("AVA"), QStringLiteral("ATE"), QStringLiteral("PNE"),
                                      QStringLiteral("HOM"), QStringLiteral("APR"), QStringLiteral("ASS")};

// "###0.00" with the Brazilian decimal comma, no grouping.
QString formataValor(Moeda m)
{
    // The sign comes off first because % keeps the sign of a negative number, which would put a
    // second minus after the comma. With it removed, -1205 centavos gives 12 and 05 and prints
    // -12,05, and -5 prints -0,05, where the whole part alone would have lost its minus.
    const qint64 c = m.centavos() < 0 ? -m.centavos() : m.centavos();
    const QString t = QString::number(c / 100) + u',' + QString::number(c % 100).rightJustified(2, u'0');
    return m.centavos() < 0 ? u'-' + t : t;
}

} // namespace

// Gives the code an exam type has in the catalogue and the one it has in contracts, both the first
// three letters of its description. R and P differ in the contract code alone, so their catalogue
// look-up still goes by the description. P becomes APR, which is in kServicosPorTipo and is
// therefore sold through a service of its own; REP is not in that list and stays with the PCMSO
// item. An unknown type leaves both codes empty.
CodigosTipoExame CodigosDoTipoExame(const QString& tipoExame)
{
    const QString desc = RetornaDescExame(tipoExame);
    if (desc.isEmpty())
        return {};
    CodigosTipoExame c{desc.left(3), desc.left(3)};
    if (tipoExame == QLatin1String("R"))
        c.contrato = QStringLiteral("REP");
    else if (tipoExame == QLatin1String("P"))
        c.contrato = QStringLiteral("APR");
    return c;
}

// The three switches are read once here and hold for the life of the object, so all the prices of
// one run follow the same rules even if the parameters are edited meanwhile.
CalculoPreco::CalculoPreco(zk::data::Connection& c, const Estado& estado) : m_c(c), m_estado(estado)
{
    const QSqlRecord p = ColunasParametrosGerais::le(
        c, { "INFO_VLR_ZERO_EXA_SEM_LCTO_CONT", "CONSIDERAR_VLR_EXAME_FICHA_MED", "AVULSO_CADASTRADO" });
    m_infoZero = inteiroDe(p.value(QStringLiteral("INFO_VLR_ZERO_EXA_SEM_LCTO_CONT")));
    m_considerarFicha = inteiroDe(p.value(QStringLiteral("CONSIDERAR_VLR_EXAME_FICHA_MED")));
    m_avulsoCadastrado = inteiroDe(p.value(QStringLiteral("AVULSO_CADASTRADO")));
}

// Defined here, where QSqlQuery is a complete type, because destroying the unique_ptr members that
// hold the prepared queries needs it.
CalculoPreco::~CalculoPreco() = default;

CalculoPreco::CalculoPreco(const Sessao& s, const QString& clienteAvulsoParticular)
    : CalculoPreco(s.conexao(), Estado { s.IdEmpresaSel, {}, clienteAvulsoParticular })
{
}

// Finds the client's contract that includes a service, with its fixed and total values. A client
// without one is remembered as a default Servico, which callers recognise by idContrato not being
// above 0. The reference points into m_servicos and a later insert may move the entries, so finish
// with it before calling this method again.
const CalculoPreco::Servico& CalculoPreco::servico(int idCliente, const QString& codigoServico)
{
    const Chave chave { idCliente, codigoServico, {} };
    auto it = m_servicos.find(chave);
    if (it != m_servicos.end())
        return *it;
    Servico s;
    // Of several contracts with the service, the one with the lowest id decides: with contracts 4
    // and 9 both listing it, 4 is used. The ordering keeps that choice the same from one run to
    // the next.
    const auto r = linha(m_c,
                         QStringLiteral("SELECT FIRST 1 c.ID_CONTRATO, cs.VALOR_FIXO, cs.VLR_TOTAL "
                                        "FROM CONTRATO c "
                                        "JOIN CONTRATO_SERVICOS cs ON cs.CODIGO_CONTRATO = c.ID_CONTRATO "
                                        " AND cs.ID_EMPRESA = c.ID_EMPRESA "
                                        "JOIN SERVICOS s ON s.CODIGO = cs.CODIGO_SERVICO AND s.ID_EMPRESA = cs.ID_EMPRESA "
                                        "WHERE c.ID_EMPRESA = :EMP AND c.CODIGO_CLIENTE = :CLI "
                                        " AND cs.CODIGO_SERVICO = :SERV "
                                        "ORDER BY c.ID_CONTRATO"),
                         {{QStringLiteral("EMP"), m_estado.idEmpresa},
                          {QStringLiteral("CLI"), idCliente},
                          {QStringLiteral("SERV"), codigoServico}});
    if (r) {
        s.idContrato = r->value(0).toInt();
        s.valorFixo = moeda(r->value(1));
        s.valorTotal = moeda(r->value(2));
    }
    return *m_servicos.insert(chave, s);
}

// Keeps "no such item" apart from an item priced at zero: the first is nullopt and lets the caller
// choose a fallback, the second is a real price that must stand. Both outcomes are remembered.
std::optional<Moeda> CalculoPreco::item(int idContrato, const QString& servico, const QString& codigo)
{
    // Lets callers pass the idContrato of a client without a contract straight in, with no query
    // made.
    if (idContrato <= 0)
        return std::nullopt;
    const Chave chave { idContrato, servico, codigo };
    auto it = m_itens.find(chave);
    if (it != m_itens.end())
        return *it;
    // The item belongs to the contract of the selected company: contract
    // ids repeat across companies.
    const auto r = linha(m_c,
                         QStringLiteral("SELECT VALOR FROM CONTRATOS_SERV_ITENS WHERE ID_EMPRESA = :EMP "
                                        "AND ID_CONTRATO = :CON AND ID_SERVICO = :SERV AND CODIGO = :COD"),
                         {{QStringLiteral("EMP"), m_estado.idEmpresa},
                          {QStringLiteral("CON"), idContrato},
                          {QStringLiteral("SERV"), servico},
                          {QStringLiteral("COD"), codigo}});
    std::optional<Moeda> v;
    if (r)
        v = moeda(r->value(0));
    return *m_itens.insert(chave, v);
}

bool CalculoPreco::clienteEhAvulso(int idCliente)
{
    auto it = m_avulso.find(idCliente);
    if (it != m_avulso.end())
        return *it;
    // Without a walk-in client configured no client is it (an unknown id
    // would otherwise match the empty name).
    const bool avulso = !m_estado.clienteAvulsoParticular.isEmpty()
                        && RetornaRazaoCliente(m_c, idCliente).texto() == m_estado.clienteAvulsoParticular;
    m_avulso.insert(idCliente, avulso);
    return avulso;
}

// The values the price-override screen stored for the record's exams, by
// exam code; read once per record.
const QHash<QString, Moeda>& CalculoPreco::valoresAlterados(int idCliente, int idEmpregado, int idFicha)
{
    // The record id takes the numeric part of the key, so client and employee go in as text. All
    // three are needed because the query filters on all three.
    const Chave chave { idFicha, QString::number(idCliente), QString::number(idEmpregado) };
    auto it = m_valoresAlterados.find(chave);
    if (it != m_valoresAlterados.end())
        return *it;
    QHash<QString, Moeda> v;
    for (const QSqlRecord& r : zk::data::Sql::rows(m_c,
             QStringLiteral("SELECT ID_EXAME, VALOR FROM AVULSO_VALORES WHERE ID_CLIENTE = :CLI "
                            "AND ID_EMPREGADO = :EMP AND ID_FICHA = :FIC"),
             { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("EMP"), idEmpregado },
                 { QStringLiteral("FIC"), idFicha } }))
        v.insert(textoDe(r.value(0)).trimmed(), moeda(r.value(1)));
    return *m_valoresAlterados.insert(chave, v);
}

// A walk-in record's complementary exam keeps the price stored for it by
// hand when the switch lets stored values decide.
Moeda CalculoPreco::alteradoPorExame(int idCliente, int idEmpregado, int idFicha, const QString& codigoExame, Moeda v)
{
    // The switch is tested first, so that with it off neither the client's name nor the stored
    // values are read. A stored row wins whatever its amount, so a stored 0,00 makes the exam
    // free; the clinical exam differs, since there a record value counts when it is above zero.
    if (m_considerarFicha <= 0 || !clienteEhAvulso(idCliente))
        return v;
    const QHash<QString, Moeda>& alterados = valoresAlterados(idCliente, idEmpregado, idFicha);
    const auto it = alterados.constFind(codigoExame);
    return it == alterados.cend() ? v : *it;
}

// Price and cost are remembered together, but the price alone is returned. An exam missing from
// the catalogue is remembered as a zero pair, so it is not queried again.
Moeda CalculoPreco::baseComplementar(const QString& codigoExame)
{
    auto it = m_catalogoComplementar.find(codigoExame);
    if (it == m_catalogoComplementar.end()) {
        const auto r = linha(m_c,
                             QStringLiteral("SELECT VALOR, VALOR_CUSTO FROM TIPO_EXAME WHERE ID_EMPRESA = :EMP "
                                            "AND CODIGO_SERVICO = :SERV AND CODIGO = :COD"),
                             {{QStringLiteral("EMP"), m_estado.idEmpresa},
                              {QStringLiteral("SERV"), kComplement},
                              {QStringLiteral("COD"), codigoExame}});
        it = m_catalogoComplementar.insert(
            codigoExame, r ? std::pair { moeda(r->value(0)), moeda(r->value(1)) } : std::pair<Moeda, Moeda> {});
    }
    return it->first;
}

// As with item(), nullopt means the table has no row for the exam, while a row priced at zero is
// an answer that replaces the earlier price.
std::optional<Moeda> CalculoPreco::tabelaAvulso(int idClienteAvulso, const QString& exame)
{
    const Chave chave { idClienteAvulso, exame, {} };
    auto it = m_tabelaAvulso.find(chave);
    if (it != m_tabelaAvulso.end())
        return *it;
    const auto r = linha(m_c,
                         QStringLiteral("SELECT VALOR FROM AVULSO_TABELA_PRECO WHERE ID_CLIENTE_AVULSO = :AV "
                                        "AND ID_EXAME = :EXA"),
                         {{QStringLiteral("AV"), idClienteAvulso}, {QStringLiteral("EXA"), exame}});
    std::optional<Moeda> v;
    if (r)
        v = moeda(r->value(0));
    return *m_tabelaAvulso.insert(chave, v);
}

namespace {

// Records a run reads in one statement once it reads more than one: the
// ones whose ID_FICHA falls in the same aligned block. A billing run walks
// the records in order, so one read serves the block's next exams.
constexpr int kFichasPorBloco = 128;

} // namespace

std::optional<CalculoPreco::DadosFicha> CalculoPreco::leFicha(int idCliente, int idEmpregado, int idFicha,
                                                              const QString& tipoExame)
{
    // The first record of a run is read alone (one exam priced by a screen
    // reads no block); from the second on, the record's block.
    const qint64 bloco = (idFicha >= 0 ? qint64(idFicha) : qint64(idFicha) - kFichasPorBloco + 1) / kFichasPorBloco;
    if (m_fichasLidas > 0 && !m_blocosLidos.contains(bloco)) {
        leFichas(bloco * kFichasPorBloco, bloco * kFichasPorBloco + kFichasPorBloco - 1);
        // Marked after the read has succeeded: if leFichas throws, the block stays unread and a
        // later call tries it again, instead of taking its records as missing.
        m_blocosLidos.insert(bloco);
    }
    ++m_fichasLidas;
    if (m_blocosLidos.contains(bloco)) {
        const auto it = m_fichas.constFind(idFicha);
        // No row of that key: the record's read would find none either.
        if (it == m_fichas.cend())
            return std::nullopt;
        // The row of that key with the asked client, employee and type is
        // the row the record's own read finds; anything else is left to it
        // (it compares as the engine does).
        if (it->idCliente == idCliente && it->idEmpregado == idEmpregado && it->tipoExame == tipoExame)
            return it->dados;
    }
    return leFichaSo(idCliente, idEmpregado, idFicha, tipoExame);
}

// Keeps the records of FICHA_MEDICA with an ID_FICHA in [de, ate].
void CalculoPreco::leFichas(qint64 de, qint64 ate)
{
    // Prepared on first use and then kept, so further blocks just bind new limits. On failure the
    // error text is copied before reset() destroys the query that holds it, and the reset makes
    // the next call prepare again rather than run an unprepared statement.
    if (!m_qFichas) {
        m_qFichas = std::make_unique<QSqlQuery>(m_c.db());
        m_qFichas->setForwardOnly(true);
        if (!m_qFichas->prepare(QStringLiteral("SELECT ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME, "
                                               "VALOR_EXAME_CLINICO, ID_CLIENTE_AVULSO FROM FICHA_MEDICA "
                                               "WHERE ID_FICHA BETWEEN ? AND ?"))) {
            const QString erro = m_qFichas->lastError().text();
            m_qFichas.reset();
            throw zk::DbError(QStringLiteral("Erro no banco de dados."), erro);
        }
    }
    QSqlQuery& q = *m_qFichas;
    q.bindValue(0, de);
    q.bindValue(1, ate);
    if (!q.exec())
        throw zk::DbError(QStringLiteral("Erro no banco de dados."), q.lastError().text());
    while (q.next()) {
        FichaLida f;
        // An empty optional equals no number, so a record with a null client or employee fails the
        // match in leFicha and goes to its own read, where a plain toInt() would have turned null
        // into 0 and matched an asked id of 0.
        f.idCliente = q.value(1).isNull() ? std::nullopt : std::optional<int>(q.value(1).toInt());
        f.idEmpregado = q.value(2).isNull() ? std::nullopt : std::optional<int>(q.value(2).toInt());
        // A null type matches no asked type: left to the record's own read.
        // CHAR comes padded over the connection's character set.
        if (!q.value(3).isNull()) {
            QString t = q.value(3).toString();
            while (t.endsWith(u' '))
                t.chop(1);
            f.tipoExame = t;
        }
        f.dados.valorExameClinico = moeda(q.value(4));
        if (!q.value(5).isNull())
            f.dados.idClienteAvulso = q.value(5).toInt();
        m_fichas.insert(q.value(0).toInt(), f);
    }
    // next() returns false both at the end and on a failed fetch. Without this test a broken read
    // would pass for a short block, and leFicha would then report the unread records as not
    // existing.
    if (q.lastError().isValid())
        throw zk::DbError(QStringLiteral("Erro no banco de dados."), q.lastError().text());
    // Releases the result but keeps the statement prepared for the next block.
    q.finish();
}

// Reads one record and leaves the comparison of all four keys to the database. Nullopt means no
// record matches them together, even if the id exists for another client, employee or type.
std::optional<CalculoPreco::DadosFicha> CalculoPreco::leFichaSo(
    int idCliente, int idEmpregado, int idFicha, const QString& tipoExame)
{
    if (!m_qFicha) {
        m_qFicha = std::make_unique<QSqlQuery>(m_c.db());
        m_qFicha->setForwardOnly(true);
        if (!m_qFicha->prepare(QStringLiteral("SELECT VALOR_EXAME_CLINICO, ID_CLIENTE_AVULSO FROM FICHA_MEDICA "
                                              "WHERE ID_FICHA = ? AND ID_CLIENTE = ? AND ID_EMPREGADO = ? "
                                              "AND TIPO_EXAME = ?"))) {
            const QString erro = m_qFicha->lastError().text();
            m_qFicha.reset();
            throw zk::DbError(QStringLiteral("Erro no banco de dados."), erro);
        }
    }
    QSqlQuery& q = *m_qFicha;
    q.bindValue(0, idFicha);
    q.bindValue(1, idCliente);
    q.bindValue(2, idEmpregado);
    q.bindValue(3, tipoExame);
    if (!q.exec())
        throw zk::DbError(QStringLiteral("Erro no banco de dados."), q.lastError().text());
    std::optional<DadosFicha> ficha;
    if (q.next()) {
        ficha.emplace();
        ficha->valorExameClinico = moeda(q.value(0));
        if (!q.value(1).isNull())
            ficha->idClienteAvulso = q.value(1).toInt();
    }
    q.finish();
    return ficha;
}

Moeda CalculoPreco::clinico(int idCliente, int idEmpregado, int idFicha, const QString& tipoExame, ModoPreco modo,
                            const QString& tabela)
{
    return calculaClinico(idCliente, idEmpregado, idFicha, tipoExame, modo, nullptr, tabela);
}

// For a caller that already holds the record's data: FICHA_MEDICA is not read, and idEmpregado and
// idFicha have no effect on the result. The caller must see that the data belongs to the exam
// being priced.
Moeda CalculoPreco::clinico(int idCliente, int idEmpregado, int idFicha, const QString& tipoExame, ModoPreco modo,
                            const DadosFicha& ficha, const QString& tabela)
{
    return calculaClinico(idCliente, idEmpregado, idFicha, tipoExame, modo, &ficha, tabela);
}

// `dados` null: the record is read when the price needs it.
Moeda CalculoPreco::calculaClinico(int idCliente, int idEmpregado, int idFicha, const QString& tipoExame,
                                   ModoPreco modo, const DadosFicha* dados, const QString& tabela)
{
    // Each stage below may overwrite v, so their order is the order of precedence. Outside Venda
    // the contract, own-service and record stages are all skipped, and the result is the catalogue
    // cost, or zero when m_infoZero is on.
    const bool venda = modo == ModoPreco::Venda;
    auto codigo = m_codigos.constFind(tipoExame);
    if (codigo == m_codigos.cend())
        codigo = m_codigos.insert(tipoExame, CodigosDoTipoExame(tipoExame));
    const CodigosTipoExame& codigos = *codigo;
    Moeda v;

    // Catalogue (any service of the exam code).
    if (m_infoZero <= 0) {
        // The same exam code can stand under several services; the lowest CODIGO_SERVICO supplies
        // both price and cost. With m_infoZero on this stage is skipped and v stays zero, so an
        // exam the contract does not price is not filled in from the catalogue.
        auto it = m_catalogoTipo.find(codigos.catalogo);
        if (it == m_catalogoTipo.end()) {
            const auto r = linha(m_c,
                                 QStringLiteral("SELECT FIRST 1 VALOR, VALOR_CUSTO FROM TIPO_EXAME "
                                                "WHERE ID_EMPRESA = :EMP AND CODIGO = :COD ORDER BY CODIGO_SERVICO"),
                                 {{QStringLiteral("EMP"), m_estado.idEmpresa}, {QStringLiteral("COD"), codigos.catalogo}});
            it = m_catalogoTipo.insert(codigos.catalogo,
                r ? std::pair { moeda(r->value(0)), moeda(r->value(1)) } : std::pair<Moeda, Moeda> {});
        }
        v = venda ? it->first : it->second;
    }

    // PCMSO contract: its item for the type, 0 when it has none.
    const Servico& pcmso = servico(idCliente, kPcmso);
    if (pcmso.idContrato > 0 && venda)
        v = item(pcmso.idContrato, kPcmso, codigos.contrato).value_or(Moeda());

    // Types priced only by a service of their own.
    if (kServicosPorTipo.contains(codigos.contrato) && venda) {
        // Replaces whatever the earlier stages found. With a catalogue price of 80,00 and a
        // service of fixed value 50,00 and total 600,00, the table name FICHA_MEDICA gives 50,00
        // and another name 600,00; without the service in a contract the result is zero, not
        // 80,00.
        const Servico& s = servico(idCliente, codigos.contrato);
        if (s.idContrato > 0)
            v = tabela == QLatin1String("FICHA_MEDICA") ? s.valorFixo : s.valorTotal;
        else
            v = Moeda();
    }

    // The record's own value, and the one-off client's price table.
    const bool avulso = clienteEhAvulso(idCliente);
    // The record is read just when it could change the price, which spares a query per exam for
    // the other cases.
    const bool precisaFicha = venda && (m_considerarFicha > 0 || (avulso && m_avulsoCadastrado > 0));
    if (!precisaFicha)
        return v;
    // Declared outside the if because dados may point into it and is used further down.
    std::optional<DadosFicha> lida;
    if (!dados) {
        lida = leFicha(idCliente, idEmpregado, idFicha, tipoExame);
        dados = lida ? &*lida : nullptr;
    }
    const Moeda valorFicha = dados ? dados->valorExameClinico : Moeda();
    // A missing or null one-off client reads as 0, as it always has.
    const int idAvulso = dados ? dados->idClienteAvulso.value_or(0) : 0;
    const auto valorDaFicha = [&] {
        if (valorFicha > Moeda() && m_considerarFicha > 0)
            v = valorFicha;
    };
    // For a walk-in client the one-off table comes first, even with a zero price, and the record's
    // value is the fallback. An ordinary client takes the record's value only with m_infoZero off:
    // with a contract price of 80,00, a record value of 95,00 and m_considerarFicha on, the result
    // is 95,00, but 80,00 once m_infoZero is on.
    if (avulso && m_avulsoCadastrado > 0) {
        if (const auto t = tabelaAvulso(idAvulso, codigos.contrato))
            v = *t;
        else
            valorDaFicha();
    } else if (avulso || m_infoZero <= 0) {
        valorDaFicha();
    }
    return v;
}

std::optional<Moeda> CalculoPreco::itemContrato(int idCliente, const QString& servico, const QString& codigo)
{
    // The parameter hides the method of the same name, hence this->. A client without the service
    // ends in nullopt through item()'s test of the id.
    return item(this->servico(idCliente, servico).idContrato, servico, codigo);
}

// Catalogue price, replaced by the client's contract item.
Moeda CalculoPreco::contratoComplementar(int idCliente, const QString& codigoExame)
{
    // With a catalogue price of 30,00, a contract item of 25,00 gives 25,00 and an item of 0,00
    // gives 0,00. With no item the result is 30,00, or zero when m_infoZero is on.
    Moeda v = baseComplementar(codigoExame);
    const Servico& s = servico(idCliente, kComplement);
    if (const auto i = item(s.idContrato, kComplement, codigoExame))
        v = *i;
    else if (m_infoZero > 0)
        v = Moeda();
    return v;
}

// The employee comes before the client here, the reverse of clinico(); both are int, so swapped
// arguments compile without a warning. The value stored by hand is applied last and therefore
// beats the one-off client's table.
Moeda CalculoPreco::complementar(int idEmpregado, int idCliente, int idFicha, const QString& codigoExame)
{
    Moeda v = contratoComplementar(idCliente, codigoExame);

    if (m_avulsoCadastrado > 0 && clienteEhAvulso(idCliente)) {
        // The join finds the record's one-off client and its price in one statement, and is run
        // anew on each call. The overload that receives the record goes through tabelaAvulso
        // instead, which remembers the price across records.
        const auto r = linha(m_c,
                             QStringLiteral("SELECT FIRST 1 t.VALOR FROM FICHA_MEDICA f "
                                            "JOIN AVULSO_TABELA_PRECO t ON t.ID_CLIENTE_AVULSO = f.ID_CLIENTE_AVULSO "
                                            "WHERE f.ID_CLIENTE = :CLI AND f.ID_EMPREGADO = :EMP AND f.ID_FICHA = :FIC "
                                            "AND t.ID_EXAME = :EXA"),
                             {{QStringLiteral("CLI"), idCliente},
                              {QStringLiteral("EMP"), idEmpregado},
                              {QStringLiteral("FIC"), idFicha},
                              {QStringLiteral("EXA"), codigoExame}});
        if (r)
            v = moeda(r->value(0));
    }
    return alteradoPorExame(idCliente, idEmpregado, idFicha, codigoExame, v);
}

Moeda CalculoPreco::complementar(
    int idEmpregado, int idCliente, int idFicha, const QString& codigoExame, const DadosFicha& ficha)
{
    Moeda v = contratoComplementar(idCliente, codigoExame);

    // A null one-off client joins no price row.
    if (m_avulsoCadastrado > 0 && ficha.idClienteAvulso && clienteEhAvulso(idCliente)) {
        if (const auto t = tabelaAvulso(*ficha.idClienteAvulso, codigoExame))
            v = *t;
    }
    return alteradoPorExame(idCliente, idEmpregado, idFicha, codigoExame, v);
}

// Each call reads the parameters again and starts with nothing remembered, which suits a single
// exam; a loop should keep one CalculoPreco and call clinico() on it.
Moeda Retorna_Valor_Exame_Clinico(const Sessao& s, const QString& avulso, int idCliente, int idEmpregado, int idFicha,
    const QString& tipoExame, ModoPreco modo, const QString& tabela)
{
    return CalculoPreco(s, avulso).clinico(idCliente, idEmpregado, idFicha, tipoExame, modo, tabela);
}

Moeda Retorna_Valor_Exame_Complementar(
    const Sessao& s, const QString& avulso, int idEmpregado, int idCliente, int idFicha, const QString& codigoExame)
{
    return CalculoPreco(s, avulso).complementar(idEmpregado, idCliente, idFicha, codigoExame);
}

Moeda Retorna_Valor_Base_Exame_Complementar(const Sessao& s, const QString& codigoExame)
{
    // The walk-in name can stay empty because the catalogue price does not depend on the client.
    return CalculoPreco(s, {}).baseComplementar(codigoExame);
}

// Compares a charged value with the rules of the client's lowest-numbered contract and returns the
// text to show, or nullopt when there is no contract or nothing to object to. The rule by number
// of employees is tested first, so a contract that has it is not checked as unlimited.
std::optional<QString> MensagemValorExame(zk::data::Connection& c, int idEmpresa, int idCliente, Moeda valor,
                                          int vidas)
{
    const auto con = linha(c,
                           QStringLiteral("SELECT FIRST 1 ILIMITADO, CALCULO_POR_QTD_FUNC_MES, QTD_MINIMA_CONSIDERAR, "
                                          "VLR_COBRAR_LIMITE_QTD_MIN FROM CONTRATO "
                                          "WHERE ID_EMPRESA = :EMP AND CODIGO_CLIENTE = :CLI ORDER BY ID_CONTRATO"),
                           {{QStringLiteral("EMP"), idEmpresa}, {QStringLiteral("CLI"), idCliente}});
    if (!con)
        return std::nullopt;
    const Moeda zero;
    if (textoDe(con->value(1)).trimmed() != QLatin1String("S")) {
        if (textoDe(con->value(0)).trimmed() == QLatin1String("S") && valor > zero)
            return ISO_8859::ConvStr(QStringLiteral("Cliente com contrato.\nQuantidade de Exames Ilimitado.\n"
                                                    "O Valor do exame  deve ser 0, não devendo ser cobrado."));
        return std::nullopt;
    }
    const int limite = inteiroDe(con->value(2));
    const QString inicio = QStringLiteral("Cliente com contrato.\nContrato Calculado por Quantidade de Funcionários.\n"
                                          "Total de Funcionários neste Cliente: ")
                           + QString::number(vidas) + QStringLiteral(".\nQuantidade Limite a Considerar: ")
                           + QString::number(limite);
    // The limit itself already counts as reached: with a limit of 20, 19 employees call for a
    // value of 0, and 20 call for the contract's value.
    if (vidas < limite) {
        if (valor > zero)
            return ISO_8859::ConvStr(inicio + QStringLiteral("\nO Valor do Exame deve ser 0."));
        return std::nullopt;
    }
    const Moeda contrato = moeda(con->value(3));
    // A difference either way gives the message: with 35,00 in the contract, both 30,00 and 40,00
    // are reported, and the text ends in R$35,00.
    if (valor != contrato)
        return ISO_8859::ConvStr(inicio
                                 + QStringLiteral("\nO Valor do Exame deve ser igual ao valor informado no contrato\n"
                                                  "quando atingido a quantidade limite, ou seja, R$")
                                 + formataValor(contrato));
    return std::nullopt;
}

// Counts the employees whose DEMITIDO is null; a client with none gives 0.
int ProcessaQtdVidas(zk::data::Connection& c, int idCliente)
{
    return inteiro(c, QStringLiteral("SELECT COUNT(*) FROM EMPREGADO WHERE ID_CLIENTE = :CLI AND DEMITIDO IS NULL"),
                   {{QStringLiteral("CLI"), idCliente}});
}

} // namespace Geral

namespace Geral2 {

bool IsSelAvulso(const QString& razaoSocialClienteSel, const QString& clienteAvulsoParticular)
{
    // Both names are trimmed, so padding does not matter. The test for an empty setting keeps a
    // blank selected name from matching when no walk-in client is configured.
    const QString avulso = clienteAvulsoParticular.trimmed();
    return !avulso.isEmpty() && razaoSocialClienteSel.trimmed() == avulso;
}

} // namespace Geral2
