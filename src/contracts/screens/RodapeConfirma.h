#pragma once
// "&Confirma" and the close button ("Fecha", which rejects the dialog) at the
// right of the last row of the contract tools' dialogs.

class QDialog;
class QPushButton;
class QVBoxLayout;

QPushButton* rodapeConfirma(QDialog* d, QVBoxLayout* v);
