/*
 * Checks a professional's record before it is saved, computes the extra columns to store, and
 * guards its deletion. The record travels as a map from column name to value: validaMedico throws
 * at the first failed rule, while the two ajustes functions return just the differences and leave
 * merging and writing to the caller. Category rules work on positions in categorias(), so the
 * order of that array is part of the logic. Deletion asks impedimentoEliminacao first and opens
 * its transaction afterwards.
 */
#include "catalogues/MedicosRegras.h"

#include "core/GeralDocumentos.h"
#include "core/TabelaParametros.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace MedicosRegras {

namespace Sql = zk::data::Sql;

namespace {

// A missing column, a null and a text of blanks all come out as an empty string, so callers need a
// single isEmpty test.
QString texto(const QVariantMap& v, const char* coluna)
{
    return v.value(QString::fromLatin1(coluna)).toString().trimmed();
}

// The position here is the index into Semana, and the first three letters are what diasMarcados
// searches for, so reordering would shift the days both when writing and when reading.
const char* const kDias[] = { "SEG_", "TER_", "QUA_", "QUI_", "SEX_", "SAB_" };

// Agenda columns without an editor that a save never leaves null.
const char* const kAgenda[] = { "AGENDAMENTO_INTERVALO", "AGENDAMENTO_PRIMEIRO_HORARIO", "AGENDAMENTO_ULTIMO_HORARIO",
    "AGENDAMENTO_PRIMEIRO_HORARIO_M", "AGENDAMENTO_ULTIMO_HORARIO_M" };

// The queries passed in select the constant 1 and take the id as :ID, so a valid value means that
// a row matched.
bool existe(zk::data::Connection& c, const QString& sql, int id)
{
    return Sql::value(c, sql, { { QStringLiteral("ID"), id } }).isValid();
}

} // namespace

const std::array<Categoria, 8>& categorias()
{
    static const std::array<Categoria, 8> c { {
        { QStringLiteral("M"), QStringLiteral("Médico(a) do Trabalho"), QStringLiteral("Médico(a) do Trabalho") },
        { QStringLiteral("P"), QStringLiteral("Médico(a) (outra especialidade)"),
            QStringLiteral("Médico(a) (outra especialidade)") },
        { QStringLiteral("E"), QStringLiteral("Engenheiro(a) de Segurança"),
            QStringLiteral("Engenheiro(a) de Segurança") },
        { QStringLiteral("T"), QStringLiteral("Técnico(a) de Segurança"), QStringLiteral("Técnico(a) de Segurança") },
        { QStringLiteral("F"), QStringLiteral("Fonoaudiólogo(a)"), QStringLiteral("Fonoaudiólogo(a)") },
        { QStringLiteral("I"), QStringLiteral("Responsável pelo Financeiro"), QStringLiteral("Outro") },
        { QStringLiteral("C"), QStringLiteral("Psicólogo(a)"), QStringLiteral("Outro") },
        { QStringLiteral("O"), QStringLiteral("Outro"), QStringLiteral("Outro") },
    } };
    return c;
}

int indiceCategoria(const QString& codigo)
{
    const QString c = codigo.trimmed();
    // The empty test keeps a blank code from matching. The comparison is case-sensitive: " M "
    // gives 0, "m" gives -1.
    for (size_t i = 0; i < categorias().size(); ++i)
        if (!c.isEmpty() && categorias()[i].codigo == c)
            return int(i);
    return -1;
}

QString descricaoTipo(const QString& codigo)
{
    const int i = indiceCategoria(codigo);
    return i < 0 ? QString() : categorias()[size_t(i)].lista;
}

bool compativeis(const QString& conselho, int indice)
{
    // Index -1 fits none of the ranges, and an unknown or empty council falls through to false.
    // Council "4" with index 2 passes; with index 3 it does not.
    const QString c = conselho.trimmed();
    if (c == kConselhoCRM)
        return indice == 0 || indice == 1;
    if (c == kConselhoCREA)
        return indice == 2;
    if (c == kConselhoOutros)
        return indice >= 3 && indice <= 7;
    return false;
}

void validaMedico(const QVariantMap& v)
{
    using E = zk::ValidationError;
    const QString conselho = texto(v, "RESPREG_IDEOC");
    // The order decides which message appears when several fields are wrong, since the first
    // failure throws. Council and category must both be filled in before they are compared with
    // each other further down.
    if (texto(v, "NOME").isEmpty())
        throw E(QStringLiteral("Favor informar o Nome do Profissional"), QStringLiteral("NOME"));
    if (conselho.isEmpty())
        throw E(QStringLiteral("Favor informar o \"Órgão de Classe\"."), QStringLiteral("RESPREG_IDEOC"));
    if (texto(v, "RESPREG_NROC").isEmpty())
        throw E(QStringLiteral("Favor informar o \"Número de inscrição no Órgão de Classe\"."),
            QStringLiteral("RESPREG_NROC"));
    if (texto(v, "RESPREG_UFOC").isEmpty())
        throw E(QStringLiteral("Favor informar o UF do Órgão de Classe."), QStringLiteral("RESPREG_UFOC"));
    if (conselho == kConselhoOutros && texto(v, "RESPREG_DSCOC").isEmpty())
        throw E(QStringLiteral("Você informou \"Outros\" em \"Órgao de Classe\". É obrigatório informar a "
                               "\"descrição\" da opção \"outros\"."),
            QStringLiteral("RESPREG_DSCOC"));
    const int categoria = indiceCategoria(texto(v, "TIPO"));
    if (categoria < 0)
        throw E(QStringLiteral("Favor informar a Categoria"), QStringLiteral("TIPO"));
    // The index is known to be 0 to 7 here. Council "9" with category "T" (index 3) passes, while
    // "1" with "T" is refused.
    if (!compativeis(conselho, categoria))
        throw E(QStringLiteral("Órgão de Classe e Categoria incompatíveis."), QStringLiteral("TIPO"));
    const QString cpf = texto(v, "RESPREG_CPFRESP");
    if (!cpf.isEmpty() && !Geral::CPF(cpf))
        throw E(QStringLiteral("CPF inválido"), QStringLiteral("RESPREG_CPFRESP"));
}

QVariantMap ajustesDaGravacao(const QVariantMap& v)
{
    QVariantMap a;
    const QString conselho = texto(v, "RESPREG_IDEOC");
    // The null is inserted as a typed string value so that the key is present in the result;
    // without the key the caller could not tell that the column has to be emptied.
    if (conselho == kConselhoCRM || conselho == kConselhoCREA)
        a.insert(QStringLiteral("RESPREG_DSCOC"), QVariant(QMetaType(QMetaType::QString)));
    for (const char* coluna : kAgenda) {
        const QString c = QString::fromLatin1(coluna);
        const QVariant valor = v.value(c);
        if (!valor.isValid() || valor.isNull() || valor.toString().trimmed().isEmpty())
            a.insert(c, 0);
    }
    const QString numero = texto(v, "RESPREG_NROC");
    // With no registration number the result has no CRM key, so it never asks for CRM to be
    // blanked.
    if (!numero.isEmpty())
        a.insert(QStringLiteral("CRM"), numero);
    return a;
}

QVariantMap ajustesDaAlteracao(const QVariantMap& v)
{
    // The reverse direction of the CRM copy in ajustesDaGravacao. A registration number already
    // present wins, and trimming serves the tests alone: the value is copied as it stands in the
    // map.
    const QString crm = texto(v, "CRM");
    if (!crm.isEmpty() && texto(v, "RESPREG_NROC").isEmpty())
        return { { QStringLiteral("RESPREG_NROC"), v.value(QStringLiteral("CRM")) } };
    return {};
}

QString diasDaSemana(const Semana& dias)
{
    QString r;
    for (size_t i = 0; i < dias.size(); ++i)
        if (dias[i])
            r += QString::fromLatin1(kDias[i]);
    return r;
}

Semana diasMarcados(const QString& texto)
{
    Semana s {};
    // Looks for the three-letter stem anywhere in the text and in any case, so "SEG_QUA_" and
    // "seg, qua" both mark positions 0 and 2.
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = texto.contains(QString::fromLatin1(kDias[i], 3), Qt::CaseInsensitive);
    return s;
}

bool reservado(zk::data::Connection& c, int idMedico)
{
    if (idMedico != kMedicoConsultorio)
        return false;
    return ParametrosGerais::le(c).MEDICO_CONSULTORIO_VELMORA() > 0;
}

std::optional<Impedimento> impedimentoEliminacao(zk::data::Connection& c, int idMedico)
{
    struct Uso {
        const char* sql;
        const char* mensagem;
        bool naoProcessada;
    };
    // The first query that finds a row supplies the message and the later ones do not run, so a
    // professional with both an appointment and a medical record is refused for the appointment. A
    // further table that refers to MEDICO needs its own entry here to block the delete.
    static const Uso usos[] = {
        { "SELECT FIRST 1 1 FROM AGENDAMENTO WHERE ID_MEDICO = :ID",
            "Este profissional não pode ser eliminado, pois existem agendamento(s) cadastrado(s) em seu nome.", true },
        { "SELECT FIRST 1 1 FROM FICHA_MEDICA WHERE ID_MEDICO_COORDENADOR_PCMSO = :ID",
            "Este profissional não pode ser eliminado,\npois existe(m) ficha(s) cadastradas fazendo\nreferência a ele "
            "como Médico Coordenador do Pcmso",
            false },
        { "SELECT FIRST 1 1 FROM FICHA_MEDICA WHERE ID_MEDICO_EXAMINADOR = :ID",
            "Este profissional não pode ser eliminado,\npois existe(m) ficha(s) cadastradas fazendo\nreferência a ele "
            "como Médico examinador",
            false },
        { "SELECT FIRST 1 1 FROM CLIENTE WHERE ID_MEDICO_COORDENADOR = :ID",
            "Este profissional não pode ser eliminado,\npois existe(m) Cliente(s) fazendo\nreferência a ele como "
            "Médico Coordenador do Pcmso - Específico",
            false },
        { "SELECT FIRST 1 1 FROM CLIENTE_MEDICOS_EXAMINADORES WHERE ID_MEDICO = :ID",
            "Este profissional não pode ser eliminado,\npois existe(m) Cliente(s) fazendo\nreferência a ele como "
            "Médico Examinador",
            false },
        { "SELECT FIRST 1 1 FROM PARAMETROS WHERE MEDICO_COORDENADOR = :ID",
            "Este profissional não pode ser eliminado,\npois existe(m) Parâmetro(s) fazendo\nreferência a ele como "
            "Médico Coordenador padrão",
            false },
        { "SELECT FIRST 1 1 FROM PARAMETROS WHERE AGENDAMENTO_MEDICO_ATUAL = :ID",
            "Este profissional não pode ser eliminado,\npois existe(m) Parâmetro(s) fazendo\nreferência a ele como "
            "Médico Examinador padrão da agenda",
            false },
        { "SELECT FIRST 1 1 FROM PARAMETROS WHERE ENGENHEIRO_DE_SEGURANCA = :ID",
            "Este profissional não pode ser eliminado,\npois existe(m) Parâmetro(s) fazendo\nreferência a ele como "
            "Engenheiro de Segurança padrão",
            false },
    };
    for (const Uso& u : usos)
        if (existe(c, QString::fromUtf8(u.sql), idMedico))
            return Impedimento { QString::fromUtf8(u.mensagem), u.naoProcessada };
    return std::nullopt;
}

void eliminaMedico(zk::data::Connection& c, int idMedico)
{
    // Checked before the transaction starts: a refusal writes nothing and
    // leaves nothing open.
    if (const auto i = impedimentoEliminacao(c, idMedico))
        throw zk::Error(i->mensagem);
    zk::data::Transaction t(c);
    // Zero affected rows means the record was gone by the time of this statement; the throw leaves
    // before commit is reached.
    if (Sql::execAffected(
            c, QStringLiteral("DELETE FROM MEDICO WHERE ID_MEDICO = :ID"), { { QStringLiteral("ID"), idMedico } })
        != 1)
        throw zk::Error(QStringLiteral("O registro não existe mais no banco de dados."));
    t.commit();
}

QVector<LinhaCidade> porCidade(zk::data::Connection& c, int idCidade)
{
    // The inner join drops professionals whose CIDADE matches no city. The IS NULL test is needed
    // because in SQL a null INATIVO does not satisfy <> 1, and those rows count as active.
    QString sql = QStringLiteral("SELECT M.ID_MEDICO, M.NOME, M.TELEFONE, M.QUALIFICACAO, C.NOME FROM MEDICO M "
                                 "JOIN CIDADES C ON C.ID_CIDADE = M.CIDADE "
                                 "WHERE (M.INATIVO IS NULL OR M.INATIVO <> 1)");
    zk::data::Params p;
    if (idCidade > 0) {
        sql += QStringLiteral(" AND C.ID_CIDADE = :CIDADE");
        p.insert(QStringLiteral("CIDADE"), idCidade);
    }
    // The city id in the middle keeps two cities of the same name from mixing their rows.
    sql += QStringLiteral(" ORDER BY C.NOME, C.ID_CIDADE, M.NOME");
    QVector<LinhaCidade> r;
    for (const QSqlRecord& l : Sql::rows(c, sql, p))
        r.push_back({ l.value(0).toInt(), l.value(1).toString().trimmed(), l.value(2).toString().trimmed(),
            l.value(3).toString(), l.value(4).toString().trimmed() });
    return r;
}

bool respPPRAValido(const QString& tipo)
{
    // Accepts engineers, technicians and both physician categories; F, I, C, O and an empty code
    // give false.
    const QString t = tipo.trimmed();
    return t == QLatin1String("E") || t == QLatin1String("T") || t == QLatin1String("M") || t == QLatin1String("P");
}

} // namespace MedicosRegras
