/*
 * Builds the exceptions that carry a user's message apart from the technical detail. For database
 * errors, DbError::text() is the one place where a kind, a field label and an argument become a
 * sentence; the constructor calls it with the column name, and messageFor() calls it again with a
 * screen's label. Kind, field and argument are therefore kept in the exception, not just the
 * finished message.
 */
#include "platform/common/Error.h"

namespace zk {

// what() gets message and detail as UTF-8. The join is written out here because fullText() reads
// members that are not yet set while the base class is being built.
Error::Error(const QString& message, const QString& detail)
    : std::runtime_error((detail.isEmpty() ? message : message + QStringLiteral("\n") + detail).toStdString()),
      m_message(message),
      m_detail(detail)
{
}

QString Error::fullText() const
{
    return m_detail.isEmpty() ? m_message : m_message + QLatin1Char('\n') + m_detail;
}

// Passes no detail to the base, so what() and fullText() hold the message alone.
ValidationError::ValidationError(
    const QString& message, const QString& field, QVariantMap corrections, const QString& title)
    : Error(message)
    , m_field(field)
    , m_corrections(std::move(corrections))
    , m_title(title)
{
}

// Leaves the kind at Other and the field empty, so messageFor() returns the given message whatever
// the label.
DbError::DbError(const QString& message, const QString& detail, const QString& nativeCode)
    : Error(message, detail), m_nativeCode(nativeCode)
{
}

// text() can be called in the base initialiser because it is static and touches no member. A key's
// column is left out of the message but still stored, so field() and messageFor() can use it.
DbError::DbError(
    Kind kind, const QString& detail, const QString& nativeCode, const QString& field, const QString& argument)
    // A key's column name means little to a user; the others name the value.
    : Error(text(kind, kind == Kind::UniqueKey || kind == Kind::ForeignKey ? QString() : field, argument), detail)
    , m_nativeCode(nativeCode)
    , m_kind(kind)
    , m_field(field)
    , m_argument(argument)
{
}

// Rebuilds the sentence instead of replacing the column name within it. A Truncation with argument
// "40" and label "Nome" gives "O campo Nome aceita no máximo 40 caracteres." Without a known field
// or a label, the original message stands.
QString DbError::messageFor(const QString& label) const
{
    if (m_field.isEmpty() || label.isEmpty())
        return message();
    return text(m_kind, label, m_argument);
}

// Kinds that concern one value have a wording without the label, and some also one without the
// argument, so no sentence shows an empty gap. The connection and file kinds ignore both
// parameters.
QString DbError::text(Kind kind, const QString& label, const QString& argument)
{
    switch (kind) {
    case Kind::Conflict:
        return ConflictError::texto();
    case Kind::LockTimeout:
        return QStringLiteral("Os dados estão em uso por outra estação. Tente novamente em alguns instantes.");
    case Kind::Transliteration:
        if (label.isEmpty())
            return QStringLiteral("O texto contém caracteres que não podem ser gravados no banco de dados.");
        // Both values go into a single arg() call, so a "%1" or "%2" inside the label or the
        // offending characters is not taken for a placeholder.
        return argument.isEmpty()
            ? QStringLiteral("O campo %1 contém caracteres que não podem ser gravados.").arg(label)
            : QStringLiteral("O campo %1 contém caracteres que não podem ser gravados: %2").arg(label, argument);
    case Kind::Truncation:
        if (label.isEmpty())
            return QStringLiteral("Um dos textos é maior do que o banco de dados aceita no seu campo.");
        return argument.isEmpty() ? QStringLiteral("O texto do campo %1 é maior do que o campo aceita.").arg(label)
                                  : QStringLiteral("O campo %1 aceita no máximo %2 caracteres.").arg(label, argument);
    case Kind::UniqueKey:
        return label.isEmpty() ? QStringLiteral("Já existe um registro com estes dados.")
                               : QStringLiteral("Já existe um registro com este valor no campo %1.").arg(label);
    case Kind::ForeignKey:
        // This marker selects the text for a row still in use, and the label is then ignored. Any
        // other argument, even an empty one, gives the missing-reference text.
        if (argument == u"referenciado")
            return QStringLiteral("O registro não pode ser eliminado nem ter o código alterado: "
                                  "ele é usado em outros cadastros.");
        return label.isEmpty() ? QStringLiteral("O registro se refere a um cadastro que não existe mais.")
                               : QStringLiteral("O campo %1 se refere a um cadastro que não existe mais.").arg(label);
    case Kind::NotNull:
        return label.isEmpty() ? QStringLiteral("Um campo obrigatório não foi preenchido.")
                               : QStringLiteral("O campo %1 deve ser preenchido.").arg(label);
    case Kind::Damaged:
        return QStringLiteral("O arquivo do banco de dados está danificado ou incompleto.\n"
                              "Feche o sistema em todas as estações e faça a verificação do banco de dados "
                              "(gfix, ou cópia de segurança e restauração com gbak) antes de usá-lo novamente.");
    case Kind::ConnectionLost:
        return QStringLiteral("A conexão com o servidor de banco de dados foi perdida.\n"
                              "Verifique a rede e o servidor e repita a operação: "
                              "o sistema se conecta novamente assim que o servidor responder.");
    case Kind::ServerUnreachable:
        return QStringLiteral("O servidor de banco de dados não pôde ser alcançado.\n"
                              "Verifique se o servidor está ligado e o endereço e a porta do servidor "
                              "nas configurações de conexão.");
    case Kind::LoginRefused:
        return QStringLiteral("O servidor de banco de dados recusou a senha.\n"
                              "Verifique a senha do banco de dados nas configurações da instalação.");
    case Kind::DatabaseMissing:
        return QStringLiteral("O banco de dados não existe.\n"
                              "Verifique o caminho do banco de dados nas configurações de conexão.");
    // Leaves the switch for the general text below. With no default case, a compiler that checks
    // enum switches can point out a kind added without a text.
    case Kind::Other:
        break;
    }
    return QStringLiteral("Erro no banco de dados.");
}

// The message comes from text(), which returns texto() for this kind, so a plain DbError of kind
// Conflict reads the same.
ConflictError::ConflictError(const QString& detail, const QString& nativeCode)
    : DbError(Kind::Conflict, detail, nativeCode)
{
}

QString ConflictError::texto()
{
    return QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente.");
}

} // namespace zk
