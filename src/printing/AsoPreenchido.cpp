/*
 * Stores filled-in ASO forms in the table ASO_PREENCHIDO and turns one form into the named values
 * a printout reads. A save validates the form, then updates the row with the same employee name
 * and exam date or inserts a new one; a deletion goes by code alone. Listing reads rows back into
 * the same Registro that saving and printing take. Printing works from the Registro it is given
 * and the CLIENTE table, so a form need not be saved first. Blank texts and missing dates become
 * NULL on the way in and return as empty values.
 */
#include "printing/AsoPreenchido.h"

#include "core/GeralDatas.h"
#include "core/GeralLookups.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace AsoPreenchido {

namespace {

QString txt(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// Takes a date column whether the driver hands it over as a date or as a timestamp. NULL and a
// year below 1900 both come back as an invalid QDate, which the callers treat as no date.
QDate dataDe(const QVariant& v)
{
    if (v.isNull())
        return {};
    const QDate d = v.metaType().id() == QMetaType::QDate ? v.toDate() : v.toDateTime().date();
    return d.isValid() && d.year() >= 1900 ? d : QDate(); // day 0 (30/12/1899) was an empty field
}

// Binds the date as a timestamp at midnight. Saving and the lookup by DATA_EXAME both go through
// here, so the equality test finds the stored row; a time of day on one side only would break the
// match. An invalid date becomes a typed null.
QVariant dataOuNulo(const QDate& d)
{
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(QMetaType::fromType<QDateTime>());
}

QVariant textoOuNulo(const QString& s)
{
    return s.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s);
}

// The order is a contract: the INSERT lists its VALUES in this order and lista() reads the columns
// by position, 0 to 13. A column added or moved here must change in both places.
const QString kColunas = QStringLiteral(
    "ID_CODIGO, EMPREGADO, DATA_NASCIMENTO, DOC_IDENTIFICACAO, FUNCAO, SETOR, ID_CREDENCIADO, RISCOS_OCUPACIONAIS, "
    "EXAMES_COMPLEMENTARES, TELEFONE_CONTATO, MENSAGEM_ASO, OBS, DATA_EXAME, ESTADO_CIVIL");

} // namespace

// Trimming serves the test only: a name of blanks is refused, while an accepted name is stored
// exactly as typed.
void valida(const Registro& r)
{
    if (r.empregado.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor entrar com o nome do empregado."));
    if (!r.dataExame.isValid() || r.dataExame.year() < 1900)
        throw zk::ValidationError(QStringLiteral("Data do exame inválida ou inexistente."));
}

// Name and exam date together identify a form; r.id is not read. Saving with either one changed
// therefore inserts a new row and leaves the earlier one as it was. Returns the code of the row
// written.
int grava(zk::data::Connection& c, const Registro& r)
{
    // Stays outside the try, before the transaction opens, so bad input touches no table.
    valida(r);
    try {
        zk::data::Transaction t(c);
        const QVariantMap chave { { QStringLiteral("N"), r.empregado },
            { QStringLiteral("D"), dataOuNulo(r.dataExame) } };
        const QVariant existente = Sql::value(
            c, QStringLiteral("SELECT ID_CODIGO FROM ASO_PREENCHIDO WHERE EMPREGADO = :N AND DATA_EXAME = :D"), chave);
        // A new code is drawn only when no row matched; a repeated save keeps the existing one.
        const int id
            = existente.isNull() ? int(Sql::nextId(c, QStringLiteral("CODIGO_ASO_PREENCHIDO"))) : existente.toInt();
        // One map feeds both statements, so its keys must match the placeholders of each. A
        // credenciado code of 0 or less is stored as NULL.
        const QVariantMap v {
            { QStringLiteral("ID"), id },
            { QStringLiteral("N"), r.empregado },
            { QStringLiteral("NASC"), dataOuNulo(r.nascimento) },
            { QStringLiteral("DOC"), textoOuNulo(r.documento) },
            { QStringLiteral("FUN"), textoOuNulo(r.funcao) },
            { QStringLiteral("SET"), textoOuNulo(r.setor) },
            { QStringLiteral("CRED"),
                r.idCredenciado > 0 ? QVariant(r.idCredenciado) : QVariant(QMetaType::fromType<int>()) },
            { QStringLiteral("RIS"), textoOuNulo(r.riscos) },
            { QStringLiteral("EXA"), textoOuNulo(r.exames) },
            { QStringLiteral("TEL"), textoOuNulo(r.telefone) },
            { QStringLiteral("MSG"), textoOuNulo(r.mensagem) },
            { QStringLiteral("OBS"), textoOuNulo(r.obs) },
            { QStringLiteral("D"), dataOuNulo(r.dataExame) },
            { QStringLiteral("EC"), r.estadoCivil },
        };
        if (existente.isNull())
            Sql::exec(c,
                QStringLiteral("INSERT INTO ASO_PREENCHIDO (") + kColunas
                    + QStringLiteral(") VALUES (:ID, :N, :NASC, :DOC, :FUN, :SET, :CRED, :RIS, :EXA, :TEL, :MSG, :OBS, "
                                     ":D, :EC)"),
                v);
        else
            Sql::exec(c,
                QStringLiteral(
                    "UPDATE ASO_PREENCHIDO SET DATA_NASCIMENTO = :NASC, DOC_IDENTIFICACAO = :DOC, "
                    "FUNCAO = :FUN, SETOR = :SET, ID_CREDENCIADO = :CRED, RISCOS_OCUPACIONAIS = :RIS, "
                    "EXAMES_COMPLEMENTARES = :EXA, TELEFONE_CONTATO = :TEL, MENSAGEM_ASO = :MSG, OBS = :OBS, "
                    "ESTADO_CIVIL = :EC WHERE ID_CODIGO = :ID AND EMPREGADO = :N AND DATA_EXAME = :D"),
                v);
        t.commit();
        return id;
    } catch (const zk::DbError& e) {
        throw zk::Error(kErroGravacao, e.message());
    }
}

// Exactly one row must go. When the code is no longer there the count is 0 and the throw comes
// before the commit; that case and a database failure both carry kErroEliminacao.
void elimina(zk::data::Connection& c, int id)
{
    try {
        zk::data::Transaction t(c);
        if (Sql::execAffected(
                c, QStringLiteral("DELETE FROM ASO_PREENCHIDO WHERE ID_CODIGO = :ID"), { { QStringLiteral("ID"), id } })
            != 1)
            throw zk::Error(kErroEliminacao, QStringLiteral("O registro não existe mais."));
        t.commit();
    } catch (const zk::DbError& e) {
        throw zk::Error(kErroEliminacao, e.message());
    }
}

// The full set of names linhaImpressao() can fill. A given row may lack some: the clinic's address
// fields, the birth date and the next periodic date are inserted only under conditions.
QStringList camposImpressao()
{
    static const QStringList c = { QStringLiteral("Nome"), QStringLiteral("NomeFuncao"), QStringLiteral("NomeSetor"),
        QStringLiteral("NomeCli"), QStringLiteral("Credenciado"), QStringLiteral("CredenciadoEndereco"),
        QStringLiteral("CredenciadoFone"), QStringLiteral("CredenciadoCidade"), QStringLiteral("CredenciadoEstado"),
        QStringLiteral("MensagemAso"), QStringLiteral("ExamesComplementares"), QStringLiteral("RiscosOcupacionais"),
        QStringLiteral("DataNascimento"), QStringLiteral("EstadoCivil"), QStringLiteral("Documento"),
        QStringLiteral("DataConsulta"), QStringLiteral("FoneContato"), QStringLiteral("TipoExameClinico"),
        QStringLiteral("Obs"), QStringLiteral("DataProxPeriodico") };
    return c;
}

QVariantMap linhaImpressao(zk::data::Connection& c, const Registro& r, const Impressao& i)
{
    // Indexed by the stored marital status, so the order must not change: 2 prints VIÚVO(A).
    // value() gives an empty text for a code outside 0 to 5.
    static const QStringList civil
        = { QStringLiteral("SOLTEIRO(A)"), QStringLiteral("CASADO(A)"), QStringLiteral("VIÚVO(A)"),
              QStringLiteral("SEPARADO(A)"), QStringLiteral("DIVORCIADO(A)"), QStringLiteral("UNIÃO ESTÁVEL") };
    QVariantMap m;
    m.insert(QStringLiteral("Nome"), r.empregado);
    m.insert(QStringLiteral("NomeFuncao"), r.funcao);
    m.insert(QStringLiteral("NomeSetor"), r.setor);
    m.insert(QStringLiteral("Credenciado"), i.credenciado);
    if (!i.credenciado.trimmed().isEmpty()) {
        // The clinic is found by its name as given for the print, not by r.idCredenciado. If
        // several clients share the name, the lowest ID_CLIENTE is used; if none does, the address
        // fields stay out of the map.
        const auto k = Sql::rows(c,
            QStringLiteral(
                "SELECT FIRST 1 ENDERECO, BAIRRO, TELEFONE, CIDADE, ESTADO FROM CLIENTE WHERE RAZAO_SOCIAL = "
                ":R ORDER BY ID_CLIENTE"),
            { { QStringLiteral("R"), i.credenciado.trimmed() } });
        if (!k.empty()) {
            const QSqlRecord& x = k.front();
            m.insert(QStringLiteral("CredenciadoEndereco"), txt(x.value(0)) + QStringLiteral(" - ") + txt(x.value(1)));
            m.insert(QStringLiteral("CredenciadoFone"), txt(x.value(2)));
            m.insert(QStringLiteral("CredenciadoCidade"),
                Geral::RetornaNomeCidade(c, x.value(3).toInt(), txt(x.value(4))).trimmed());
            m.insert(QStringLiteral("CredenciadoEstado"), txt(x.value(4)));
        }
    }
    m.insert(QStringLiteral("MensagemAso"), r.mensagem);
    m.insert(QStringLiteral("ExamesComplementares"), r.exames);
    m.insert(QStringLiteral("RiscosOcupacionais"), r.riscos);
    // A walk-in name, when filled, takes the place of the selected client's.
    m.insert(QStringLiteral("NomeCli"), i.avulso.trimmed().isEmpty() ? i.nomeCliente : i.avulso.trimmed());
    if (r.nascimento.isValid())
        m.insert(QStringLiteral("DataNascimento"), r.nascimento);
    m.insert(QStringLiteral("EstadoCivil"), civil.value(r.estadoCivil));
    m.insert(QStringLiteral("Documento"), r.documento);
    m.insert(QStringLiteral("DataConsulta"), r.dataExame);
    m.insert(QStringLiteral("FoneContato"), r.telefone);
    m.insert(QStringLiteral("TipoExameClinico"), i.tipoExame);
    m.insert(QStringLiteral("Obs"), r.obs);
    if (i.proxPeriodico && r.dataExame.isValid())
        m.insert(QStringLiteral("DataProxPeriodico"), Geral::SomaAno(r.dataExame, 1));
    return m;
}

QVector<Registro> lista(zk::data::Connection& c, Ordem ordem, const QString& procura)
{
    QString sql = QStringLiteral("SELECT ") + kColunas + QStringLiteral(" FROM ASO_PREENCHIDO");
    QVariantMap params;
    if (!procura.isEmpty()) {
        QString padrao = procura;
        // The backslash must be escaped first. "10%" becomes "10\%" and matches a literal percent
        // sign; escaping backslashes last would double the one just added and turn the percent
        // sign back into a wildcard.
        padrao.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
            .replace(QLatin1Char('%'), QStringLiteral("\\%"))
            .replace(QLatin1Char('_'), QStringLiteral("\\_"));
        // WIN_PTBR compares without regard to case or accents, so "jose" finds "José". The cast
        // leaves 198 characters for the escaped text once the two outer percent signs are counted.
        sql += QStringLiteral(" WHERE EMPREGADO COLLATE WIN_PTBR LIKE CAST(:P AS VARCHAR(200) CHARACTER SET WIN1252) "
                              "ESCAPE '\\'");
        params.insert(QStringLiteral("P"), QLatin1Char('%') + padrao + QLatin1Char('%'));
    }
    // The code comes last in both orders, so forms with equal name and date keep a fixed sequence.
    sql += ordem == Ordem::PorData ? QStringLiteral(" ORDER BY DATA_EXAME, EMPREGADO, ID_CODIGO")
                                   : QStringLiteral(" ORDER BY EMPREGADO, DATA_EXAME, ID_CODIGO");
    QVector<Registro> r;
    for (const QSqlRecord& l : Sql::rows(c, sql, params)) {
        Registro x;
        x.id = l.value(0).toInt();
        x.empregado = txt(l.value(1));
        x.nascimento = dataDe(l.value(2));
        x.documento = txt(l.value(3));
        x.funcao = txt(l.value(4));
        x.setor = txt(l.value(5));
        // NULL reads as 0, which grava() writes back as NULL.
        x.idCredenciado = l.value(6).toInt();
        x.riscos = txt(l.value(7));
        x.exames = txt(l.value(8));
        x.telefone = txt(l.value(9));
        x.mensagem = txt(l.value(10));
        x.obs = txt(l.value(11));
        x.dataExame = dataDe(l.value(12));
        x.estadoCivil = l.value(13).toInt();
        r.push_back(x);
    }
    return r;
}

} // namespace AsoPreenchido
