/*
 * Replaces the operators' readable legacy passwords with hashes, overwrites both old columns with
 * a fixed marker and flags the database as adjusted. The keys and the hash column are checked
 * first; then every operator is read into memory and its password decoded, and only when the whole
 * set is known does the code decide whether to stop, refuse or write. Reading, writing and
 * flagging share one transaction, so an error on the way leaves nothing committed. Decoded
 * passwords are wiped as soon as they have been hashed or turned down.
 */
#include "adjust_tool/AjusteSenhas.h"

#include "admin/Operadores.h"
#include "core/Instalacao.h"
#include "core/Senhas.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QDir>
#include <QSqlRecord>
#include <QStringDecoder>
#include <QVariant>

#include <vector>

namespace Sql = zk::data::Sql;

namespace KuvrAjuste {

namespace {

constexpr int kTamanhoChaveCriptografia = 15;
constexpr int kTamanhoChaveCrypt = 94;

// Accepts only whole bytes written in hex: "4A" passes, "4A7" and the empty string do not.
bool hexadecimalPar(const QString& s)
{
    if (s.size() < 2 || s.size() % 2 != 0)
        return false;
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f')))
            return false;
    }
    return true;
}

// Codes 0..255 read as WIN1252 bytes of the typed password.
std::optional<QString> deWin1252(const QString& codigos)
{
    QByteArray bytes;
    bytes.reserve(codigos.size());
    for (const QChar c : codigos) {
        // The cast to char below would keep only the low byte and quietly turn code 321 into 65,
        // the letter A.
        if (c.unicode() > 255)
            return std::nullopt;
        bytes.append(char(c.unicode()));
    }
    QStringDecoder dec("windows-1252");
    // The decoding happens on the conversion to QString, so the result must be stored as one
    // before hasError is asked.
    const QString r = dec.decode(bytes);
    if (dec.hasError())
        return std::nullopt;
    return r;
}

// Overwrites the characters before the string lets them go. A QString shares its data with its
// copies and fill would then work on a separate buffer, so the caller must hold the only copy.
void apaga(QString& s)
{
    s.fill(QChar(u'\0'));
    s.clear();
}

// Carries one operator from the reading pass to the writing pass; lido serves there as the state
// the row must still have.
struct Linha {
    QVariant idUsuario;
    QVariant idEmpresa;
    QString nome;
    QVariantMap lido; // SENHA, SENHA2, SENHA_HASH as read
    bool temHash = false;
    bool legadoInutilizado = false;
    std::optional<QString> senha; // a typable password read from the legacy columns
};

} // namespace

std::optional<QString> senhaLegada(
    const QByteArray& senha, const QString& senha2, const QString& chaveCriptografia, const QString& chaveCrypt)
{
    // A SENHA2 in hex form decides the matter: if it cannot be decoded the result is empty, and
    // SENHA is not tried instead.
    if (hexadecimalPar(senha2)) {
        if (const auto codigos = Geral::Crypt(QStringLiteral("D"), senha2, chaveCrypt))
            return deWin1252(*codigos);
        return std::nullopt;
    }
    // Latin-1 maps each byte to the character of the same number, so the stored bytes reach the
    // decoding unchanged.
    const auto codigos = Geral::Criptografia(QString::fromLatin1(senha), chaveCriptografia, false);
    if (!codigos)
        return std::nullopt;
    return deWin1252(*codigos);
}

bool senhaDigitavel(const QString& senha)
{
    if (senha.isEmpty())
        return false;
    // Rejects control characters, as a wrong decoding may give: a tab (9) fails, a space (32)
    // passes.
    for (const QChar c : senha)
        if (c.unicode() < 32)
            return false;
    return true;
}

Ajuste processarajustes(zk::data::Connection& c, const zk::Progresso& progresso)
{
    // The keys first: a wrong one would read every password as garbage.
    const QString chaveCriptografia = Geral::ChaveCriptografia();
    const QString chaveCrypt = Geral::ChaveCrypt();
    const QString arquivo = QDir::toNativeSeparators(Instalacao::arquivo());
    if (chaveCriptografia.trimmed().size() != kTamanhoChaveCriptografia)
        throw zk::Error(QStringLiteral("A chave ChaveCriptografia do arquivo %1 não tem %2 caracteres.")
                            .arg(arquivo)
                            .arg(kTamanhoChaveCriptografia));
    // Measured without trimming, unlike the key above, so spaces at either end count towards the
    // length.
    if (chaveCrypt.size() != kTamanhoChaveCrypt)
        throw zk::Error(QStringLiteral("A chave ChaveCrypt do arquivo %1 não tem %2 caracteres.")
                            .arg(arquivo)
                            .arg(kTamanhoChaveCrypt));

    Ajuste r;
    // Asks the engine's own catalogue, because the SELECT further down names SENHA_HASH and would
    // fail on a database without it.
    if (Sql::value(c,
            QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T "
                           "AND RDB$FIELD_NAME = :C"),
            { { QStringLiteral("T"), QStringLiteral("OPERADORES") },
                { QStringLiteral("C"), QStringLiteral("SENHA_HASH") } })
            .toInt()
        == 0) {
        r.resultado = Ajuste::Resultado::SemColunaHash;
        return r;
    }

    const zk::FimDoProgresso fim(progresso);
    zk::data::Transaction t(c);
    const auto parametros
        = Sql::rows(c, QStringLiteral("SELECT FIRST 1 AJUSTOU_SENHAS FROM PARAMETROS_GERAIS ORDER BY ID_CODIGO"));
    // With no row the UPDATE at the end would set no flag, and the adjustment would look undone at
    // the next run.
    if (parametros.empty())
        throw zk::Error(QStringLiteral("A tabela PARAMETROS_GERAIS está vazia: a base de dados não pode ser marcada "
                                       "como ajustada."));
    const QVariant flag = parametros.front().value(0);
    const bool marcada = !flag.isNull() && flag.toInt() == 1;

    const QString inutilizada = Operadores::SenhaLegadaInutilizada();
    std::vector<Linha> linhas;
    // SENHA is read twice: as text, to compare it with the marker and to detect changes, and as
    // raw bytes in column 6 for decoding, so that no character set conversion alters it.
    for (const QSqlRecord& rec : Sql::rows(c,
             QStringLiteral("SELECT ID_USUARIO, ID_EMPRESA, NOME, SENHA, SENHA2, SENHA_HASH, "
                            "CAST(CAST(SENHA AS VARCHAR(30) CHARACTER SET OCTETS) AS BLOB SUB_TYPE 0) "
                            "FROM OPERADORES ORDER BY ID_USUARIO, ID_EMPRESA"))) {
        Linha l;
        l.idUsuario = rec.value(0);
        l.idEmpresa = rec.value(1);
        l.nome = rec.value(2).toString().trimmed();
        for (const char* col : { "SENHA", "SENHA2", "SENHA_HASH" })
            l.lido.insert(QString::fromLatin1(col), rec.value(QString::fromLatin1(col)));
        const QString senha = rec.value(3).toString();
        const QString senha2 = rec.value(4).toString();
        l.temHash = !rec.value(5).toString().trimmed().isEmpty();
        // Both columns must hold the marker; a row with only one of them overwritten is still
        // written again.
        l.legadoInutilizado = senha == inutilizada && senha2 == inutilizada;
        std::optional<QString> lida = senhaLegada(rec.value(6).toByteArray(), senha2, chaveCriptografia, chaveCrypt);
        if (lida && senhaDigitavel(*lida))
            l.senha = std::move(lida);
        else if (lida)
            apaga(*lida);
        linhas.push_back(std::move(l));
    }

    // Adjusted means: flagged, and no password left to read in the old columns.
    bool pendente = false;
    for (const Linha& l : linhas)
        pendente = pendente || l.senha.has_value();
    // The flag alone is not enough: a readable password stored after an earlier adjustment makes
    // the whole pass run again.
    if (marcada && !pendente) {
        r.resultado = Ajuste::Resultado::JaAjustado;
        return r;
    }
    // Checked before the first write. A SUPERVISOR who already has a hash passes, whatever the old
    // columns hold.
    for (const Linha& l : linhas)
        if (l.nome == Operadores::kSupervisor && !l.temHash && !l.senha)
            throw zk::Error(QStringLiteral("A senha do usuário SUPERVISOR não pôde ser lida: sem ela ninguém "
                                           "poderia entrar no sistema para cadastrar as senhas dos usuários."));

    progresso.mostra(kProcessando);
    const QStringList colunas { QStringLiteral("SENHA"), QStringLiteral("SENHA2"), QStringLiteral("SENHA_HASH") };
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        Linha& l = linhas[i];
        // Stays below 100 inside the loop: with 200 operators the last one gives 199 * 100 / 200 =
        // 99.
        progresso.avanca(int(i * 100 / linhas.size()));
        QVariant hash; // null: SENHA_HASH stays as it is
        // An existing hash wins over a password still readable in the old columns, which is then
        // only overwritten.
        if (!l.temHash && l.senha) {
            hash = Geral::HashSenha(*l.senha);
            ++r.convertidos;
        } else if (!l.temHash) {
            r.semSenha << l.nome;
        }
        if (l.senha)
            apaga(*l.senha);
        // No new hash and the marker already in place mean there is nothing to write for this
        // operator.
        if (hash.isNull() && l.legadoInutilizado)
            continue;
        const QVariantMap chave { { QStringLiteral("ID_USUARIO"), l.idUsuario },
            { QStringLiteral("ID_EMPRESA"), l.idEmpresa } };
        // Another desk's change since the read (a new password) is not overwritten.
        zk::data::requireUnchanged(c, QStringLiteral("OPERADORES"), chave, l.lido, colunas);
        zk::data::Params p { { QStringLiteral("L"), inutilizada }, { QStringLiteral("U"), l.idUsuario },
            { QStringLiteral("E"), l.idEmpresa } };
        if (hash.isNull()) {
            Sql::exec(c,
                QStringLiteral("UPDATE OPERADORES SET SENHA = :L, SENHA2 = :L "
                               "WHERE ID_USUARIO = :U AND ID_EMPRESA = :E"),
                p);
        } else {
            p.insert(QStringLiteral("H"), hash);
            Sql::exec(c,
                QStringLiteral("UPDATE OPERADORES SET SENHA = :L, SENHA2 = :L, SENHA_HASH = :H "
                               "WHERE ID_USUARIO = :U AND ID_EMPRESA = :E"),
                p);
        }
    }
    progresso.avanca(100);
    // Has no WHERE clause, so every parameter row is flagged. It comes before the commit, so the
    // flag and the new passwords are stored together or not at all.
    Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET AJUSTOU_SENHAS = 1"));
    t.commit();
    return r;
}

} // namespace KuvrAjuste
