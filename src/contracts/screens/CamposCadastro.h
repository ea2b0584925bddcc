#pragma once
// The fields the one-off client, partner client and agreement registers
// share: the address block with its city picker, the CPF/CNPJ box checked
// when it is left (the save checks it again), and the list of active
// occupational physicians.

#include <functional>

class Formulario;
class QComboBox;
class QLineEdit;
class QString;
class QWidget;
class TDMBase;

namespace zk::data {
class Connection;
}
namespace zk::grid {
class LookupBox;
}

namespace CamposCadastro {

// CEP, street (`ruaLarga`: over both pairs), district, state and the city
// look-up; gives the city look-up.
zk::grid::LookupBox* endereco(Formulario& f, TDMBase& dm, QWidget* dono, bool ruaLarga);
// The document box of column CNPJ_CPF: leaving it while `editando` with a
// CPF or CNPJ of wrong check digits says so and keeps the focus there.
QLineEdit* documento(Formulario& f, const QString& rotulo, std::function<bool()> editando);
// Refills `cb` with an empty choice and the active occupational physicians
// by name, and selects `id`, else the empty choice.
void preencheMedicos(QComboBox* cb, zk::data::Connection& c, int id);

} // namespace CamposCadastro
