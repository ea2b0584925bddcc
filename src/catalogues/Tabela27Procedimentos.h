#pragma once
// eSocial table 27 (ES_TABELA_27_PROC_DIAG): its rows come with the database
// and their codes are fixed; the operator may only reword a procedure's
// description. The save refuses an empty description, and a row another desk
// reworded since the alteration began.

#include <QString>
#include <QVariantMap>

namespace zk::data {
class Connection;
}

namespace Tabela27Procedimentos {

inline const QString kTabela = QStringLiteral("ES_TABELA_27_PROC_DIAG");
inline const QString kSemDescricao = QStringLiteral("Favor informar a descrição do procedimento");
inline const QString kErroAlteracao = QStringLiteral("Alteração da tabela 27 gerou erro.");

// Writes the trimmed DESCRICAO of row ID_CODIGO in one transaction, when it
// still holds `descricaoAnterior`. Refuses (zk::ValidationError on DESCRICAO)
// a blank description; zk::ConflictError when another desk changed it; any
// other failure throws zk::Error with kErroAlteracao. Returns the key.
int alteraDescricao(zk::data::Connection& c, const QVariantMap& valores, const QString& descricaoAnterior);

} // namespace Tabela27Procedimentos
